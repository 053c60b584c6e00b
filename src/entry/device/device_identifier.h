#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::entry {

struct DeviceIdentifierData {
    std::string id;
};

// One place that keeps the identifier.
class IDeviceIdentifierSource {
public:
    virtual ~IDeviceIdentifierSource() = default;
    // The stored value, or nothing.
    virtual std::optional<std::string> Get() = 0;
    // True when stored.
    virtual bool Set(const std::string& value) = 0;
    virtual const char* className() const = 0;
};

class IDeviceIdentifierProvider {
public:
    virtual ~IDeviceIdentifierProvider() = default;
    virtual bool GetIdentifierData(DeviceIdentifierData& data) = 0;
};

// A file in the data folder, private to the user: the identifier is the login's only credential.
class LocalFileDeviceIdentifierSource final : public IDeviceIdentifierSource {
public:
    explicit LocalFileDeviceIdentifierSource(std::string key) : key(std::move(key)) {}
    std::optional<std::string> Get() override;
    bool Set(const std::string& value) override;
    const char* className() const override { return "LocalFileDeviceIdentifierSource"; }

    std::string key;  // file name in the data folder
};

class PreferencesDeviceIdentifierSource final : public IDeviceIdentifierSource {
public:
    explicit PreferencesDeviceIdentifierSource(std::string key) : key(std::move(key)) {}
    std::optional<std::string> Get() override;
    // Saves the store at once.
    bool Set(const std::string& value) override;
    const char* className() const override { return "PreferencesDeviceIdentifierSource"; }

    std::string key;
};

// A fixed identifier that stores nothing.
class DebugDeviceIdentifierSource final : public IDeviceIdentifierSource {
public:
    explicit DebugDeviceIdentifierSource(std::string id) : id(std::move(id)) {}
    std::optional<std::string> Get() override { return id; }
    bool Set(const std::string&) override { return false; }
    const char* className() const override { return "DebugDeviceIdentifierSource"; }

    std::string id;
};

// Reads the sources in ascending priority at the first request, takes the first usable value (one that is not
// well-formed counts as none, with a warning) or makes a new one, and writes it back to every source that holds
// something else.
class CommonDeviceIdentifierProvider final : public app::AppComponent, public IDeviceIdentifierProvider {
public:
    struct SourceData {
        int32_t priority = 0;
        std::shared_ptr<IDeviceIdentifierSource> source;
    };

    // After the last source of lower or equal priority: equal priorities keep their order of adding.
    void AddSource(std::shared_ptr<IDeviceIdentifierSource> source, int32_t priority);
    void RemoveSource(const IDeviceIdentifierSource* source);
    void SetFormat(std::string format) { _format = std::move(format); }
    void SetOverridenId(std::string id) { _overridenId = std::move(id); }

    bool GetIdentifierData(DeviceIdentifierData& data) override;
    void Reload();

    const std::vector<SourceData>& sources() const { return _sources; }

    static void Describe(engine::TypeBuilder<CommonDeviceIdentifierProvider>& type);

private:
    void Load();

    bool _isLoaded = false;
    std::string _id;
    std::vector<SourceData> _sources;
    std::string _overridenId;
    std::string _format = "{0}";
};

inline constexpr std::size_t maxDeviceIdLength = 128;  // characters; a longer value is damaged

// The value without any of the whitespace characters that a copied identifier may carry.
std::string RemoveWhitespace(std::string_view text);
// The identifier as logs show it: its first four characters only.
std::string MaskDeviceId(std::string_view id);
// A new random identifier in the hyphenated 36-character lower-case form.
std::string NewGuid();

class DeviceIdentifierFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<DeviceIdentifierFeature>& type);

    std::string _fileKey;
    std::string _prefsKey;
    std::string _format = "{0}";
    std::string _overridenId;

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
