/*
 * Registers the test components with the type system and sets up the world each binding test runs
 * in. SetUp installs a fake clock and an error-collecting sink before it registers types, and
 * TearDown resets the engine before it takes them out again.
 */
#include "binding_fixture.h"

namespace mv8k::binding {

// The strings are the names that bindings look members up by. "Ping" is registered twice, for the
// versions without and with an argument.
void Gauge::Describe(engine::TypeBuilder<Gauge>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("level", &Gauge::level)
        .Field("count", &Gauge::count)
        .Field("on", &Gauge::on)
        .Field("label", &Gauge::label)
        .Field("tint", &Gauge::tint)
        .Field("point", &Gauge::point)
        .Field("place", &Gauge::place)
        .Field("span", &Gauge::span)
        .Field("any", &Gauge::any)
        .Property("doubled", &Gauge::Doubled)
        .StaticProperty("shared", &Gauge::Shared)
        .Method("Ping", &Gauge::Ping)
        .Method("Ping", &Gauge::PingWith)
        .Method("Twice", &Gauge::Twice)
        .Method("Name", &Gauge::Name)
        .Event("pinged", &Gauge::pinged)
        .Event("counted", &Gauge::counted)
        .Event("moved", &Gauge::moved);
}

void GaugeSource::Describe(engine::TypeBuilder<GaugeSource>& type) {
    type.Base<DataSource>()
        .Field("level", &GaugeSource::level)
        .Field("on", &GaugeSource::on)
        .Field("count", &GaugeSource::count);
}

void JournalModel::Describe(engine::TypeBuilder<JournalModel>& type) {
    type.Base<ItemModel>();
}
void JournalModel::OnUpdateItem() {
    // A model without a journal is allowed; its hooks then do nothing.
    if (journal) journal->push_back("update " + item().ToString());
}
void JournalModel::OnClear() {
    if (journal) journal->push_back("clear");
}

void BindingFixture::SetUp() {
    engine::Clock::Install(clock);
    previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::RegisterTypes();
    foundation::RegisterTypes();
    app::RegisterTypes();
    RegisterTypes();
    // The test types come last, after the modules their base types belong to.
    engine::Types().Add<Gauge>("Tests.Gauge", "Tests");
    engine::Types().Add<GaugeSource>("Tests.GaugeSource", "Tests");
    engine::Types().Add<JournalModel>("Tests.JournalModel", "Tests");
}

void BindingFixture::TearDown() {
    // The reset goes first, while the fake clock and the sink are still installed. The sink
    // captures this, so it has to be replaced before the fixture is destroyed.
    engine::ResetEngine();
    ResetState();
    engine::Clock::Reset();
    engine::Log::SetSink(previousSink);
}

}  // namespace mv8k::binding
