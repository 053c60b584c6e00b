#pragma once

#include <optional>
#include <string>

#include <stdlib.h>
#include <time.h>

namespace mv8k::test {

// The process's time zone set to `zone` (a TZ text such as "XYZ-2", two hours east of UTC) while it lives, and
// the zone before it back afterwards.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* saved = getenv("TZ")) _saved = saved;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (_saved)
            setenv("TZ", _saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> _saved;
};

}  // namespace mv8k::test
