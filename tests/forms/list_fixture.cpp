/*
 * Implements the list fixture's doubles and registers four types before the screen is built.
 * Describe publishes members under the string names that bindings and messages look up, such as
 * "items" and "Pick", so a member and its string must change together.
 */
#include "list_fixture.h"

namespace mv8k::forms::testing_forms {

void TestEffect::Describe(engine::TypeBuilder<TestEffect>& type) {
    type.Base<uikit::GUIEffect>();
}
void TestEffect::ShowTime(float time) {
    shown = time;
}

void TestSource::Describe(engine::TypeBuilder<TestSource>& type) {
    type.Base<binding::DataSource>().Field("items", &TestSource::items).Field("current", &TestSource::current);
}

void TestPicker::Describe(engine::TypeBuilder<TestPicker>& type) {
    type.Base<engine::SceneBehaviour>().Method("Pick", &TestPicker::Pick).Method("Ping", &TestPicker::Ping);
}

bool TestRowProvider::GetListItem(const GUIListItemProviderInput& input, GUIListItemProviderResult& result) {
    // Time moves before the row is made, so each row costs 0.05 s; without a clock no fake time
    // passes.
    if (clock) clock->AdvanceSeconds(0.05);
    return GUIListUtils::GetListItem(input, templateId, result);
}

void CountingReceiver::GetDataSources(binding::IDataSourceApplier& applier) {
    applier.ApplyDataSource(source);
}
void CountingReceiver::OnUpdateReceiver() {
    ++updates;
}

void ListsTest::SetUp() {
    FormsTest::SetUp();
    engine::Types().Add<TestEffect>("Test.TestEffect", "Test");
    engine::Types().Add<TestSource>("Test.TestSource", "Test");
    engine::Types().Add<Thing>("Test.Thing", "Test");
    engine::Types().Add<TestPicker>("Test.TestPicker", "Test");
    BuildScreen();
}

}  // namespace mv8k::forms::testing_forms
