#pragma once

#include <string>

#include "foundation/change/changeable.h"

namespace mv8k::uikit {

// A mute flag kept in the preferences under `muteKey` (1 muted, 0 or no entry sounding), plus a count of
// temporary mutes that is not kept.
class AudioMute : public foundation::IChangeable {
public:
    std::string muteKey;

    bool mute() const { return _mute || _tempMuteCounter > 0; }
    bool persistedMute() const { return _mute; }

    void Reload();
    void SetMute(bool mute);
    void AddTempMute();
    void RemoveTempMute();
    void ClearTempMute();

private:
    bool _mute = false;
    int _tempMuteCounter = 0;
};

}  // namespace mv8k::uikit
