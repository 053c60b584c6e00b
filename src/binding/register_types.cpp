/*
 * Fills the engine's type registry with the binding types and clears the binding's property cache
 * on request. RegisterTypes is the entry point: it fetches the shared registry, adds the basic
 * types itself, passes the same registry by reference through one helper per feature, and finally
 * installs the delegate content. The helpers keep no state and only add entries, each tying a C++
 * type to a fixed name and a module string. ResetState is separate and leaves the registry alone.
 */
#include "binding/register_types.h"

#include "binding/core/data_translator.h"
#include "binding/core/item_model.h"
#include "binding/core/link_receivers.h"
#include "binding/core/table_translator.h"
#include "binding/delegates/delegate_text.h"
#include "binding/delegates/event_delegate.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "binding/library/binding_messages.h"
#include "binding/library/data_source_app_component.h"
#include "binding/library/data_source_lerp.h"
#include "binding/library/db_text_sources.h"
#include "binding/library/input_field_controller.h"
#include "binding/library/input_field_filters.h"
#include "binding/library/list_model.h"
#include "binding/library/simple_switcher.h"
#include "binding/library/url_button.h"
#include "binding/translators/color_blend_scheme.h"
#include "binding/translators/color_translators.h"
#include "binding/translators/data_translator_db_item_value.h"
#include "binding/translators/data_translator_factory_item_type_info.h"
#include "binding/translators/data_translator_timer_listener.h"
#include "binding/translators/value_translators.h"
#include "engine/core/type_builder.h"

namespace mv8k::binding {

namespace {
// The module of most entries below. A type's registered name starts with its module string, so an
// entry from elsewhere has to change both arguments together.
constexpr const char* module = "Velmora.Binding";

// Adds the state types first, then the table translators, over the same seven value kinds: colour,
// float, int, string, engine object and the two vectors. A new kind needs an entry in both halves.
void RegisterTables(engine::TypeRegistry& types) {
    types.Add<TableColorState>("Velmora.Binding.TableColorState", module);
    types.Add<TableFloatState>("Velmora.Binding.TableFloatState", module);
    types.Add<TableIntState>("Velmora.Binding.TableIntState", module);
    types.Add<TableStringState>("Velmora.Binding.TableStringState", module);
    types.Add<TableEngineObjectState>("Velmora.Binding.TableEngineObjectState", module);
    types.Add<TableVector2State>("Velmora.Binding.TableVector2State", module);
    types.Add<TableVector3State>("Velmora.Binding.TableVector3State", module);
    types.Add<DataTranslatorColorTable>("Velmora.Binding.DataTranslatorColorTable", module);
    types.Add<DataTranslatorFloatTable>("Velmora.Binding.DataTranslatorFloatTable", module);
    types.Add<DataTranslatorIntTable>("Velmora.Binding.DataTranslatorIntTable", module);
    types.Add<DataTranslatorStringTable>("Velmora.Binding.DataTranslatorStringTable", module);
    types.Add<DataTranslatorEngineObjectTable>("Velmora.Binding.DataTranslatorEngineObjectTable", module);
    types.Add<DataTranslatorVector2Table>("Velmora.Binding.DataTranslatorVector2Table", module);
    types.Add<DataTranslatorVector3Table>("Velmora.Binding.DataTranslatorVector3Table", module);
}

// Adds the receivers, whose common DataReceiver entry RegisterTypes has made already. The link
// receivers are one class per value kind, hence eight entries that differ only in that kind.
void RegisterReceivers(engine::TypeRegistry& types) {
    types.Add<DataReceiverChangeMessage>("Velmora.Binding.DataReceiverChangeMessage", module);
    types.Add<DataReceiverIItemModel>("Velmora.Binding.DataReceiverIItemModel", module);
    types.Add<DataReceiverLinkBool>("Velmora.Binding.DataReceiverLinkBool", module);
    types.Add<DataReceiverLinkColor>("Velmora.Binding.DataReceiverLinkColor", module);
    types.Add<DataReceiverLinkFloat>("Velmora.Binding.DataReceiverLinkFloat", module);
    types.Add<DataReceiverLinkInt>("Velmora.Binding.DataReceiverLinkInt", module);
    types.Add<DataReceiverLinkObject>("Velmora.Binding.DataReceiverLinkObject", module);
    types.Add<DataReceiverLinkString>("Velmora.Binding.DataReceiverLinkString", module);
    types.Add<DataReceiverLinkVector2>("Velmora.Binding.DataReceiverLinkVector2", module);
    types.Add<DataReceiverLinkVector3>("Velmora.Binding.DataReceiverLinkVector3", module);
    types.Add<DataReceiverSceneObjectActive>("Velmora.Binding.DataReceiverSceneObjectActive", module);
}

// Adds the translators that compare, format or pick values. Three of them own a nested type, which
// is entered just before its owner.
void RegisterValueTranslators(engine::TypeRegistry& types) {
    // A nested type is registered with a dot where C++ has two colons:
    // DataTranslatorBoolFormatter::Mode ends in "DataTranslatorBoolFormatter.Mode". An enum can
    // have no Describe of its own, so its values are listed here, one name and value per pair of
    // brackets.
    types.AddEnum<DataTranslatorBoolFormatter::Mode>("Velmora.Binding.DataTranslatorBoolFormatter.Mode", module)(
        "And", DataTranslatorBoolFormatter::Mode::And)("Or", DataTranslatorBoolFormatter::Mode::Or);
    types.Add<DataTranslatorBoolFormatter::BoolState>("Velmora.Binding.DataTranslatorBoolFormatter.BoolState", module);
    types.Add<DataTranslatorBoolFormatter>("Velmora.Binding.DataTranslatorBoolFormatter", module);
    types.Add<DataTranslatorIsEqual>("Velmora.Binding.DataTranslatorIsEqual", module);
    types.Add<DataTranslatorCheckPropertyType>("Velmora.Binding.DataTranslatorCheckPropertyType", module);
    // Comes from a module of its own, so the prefix and the second argument both leave the usual
    // constant.
    types.Add<DataTranslatorCompare>("Velmora.IS.Binding.DataTranslatorCompare", "Velmora.IS.Binding");
    types.Add<DataTranslatorTextFormatter>("Velmora.Binding.DataTranslatorTextFormatter", module);
    // A separate enum from CaseInputFieldFilter::CaseMode, although the three value names are the
    // same. A value added to one does not appear in the other.
    types.AddEnum<DataTranslatorFormatToStyledText::CaseMode>(
        "Velmora.Binding.DataTranslatorFormatToStyledText.CaseMode", module)(
        "Default", DataTranslatorFormatToStyledText::CaseMode::Default)(
        "Upper", DataTranslatorFormatToStyledText::CaseMode::Upper)("Lower",
                                                                    DataTranslatorFormatToStyledText::CaseMode::Lower);
    types.Add<DataTranslatorFormatToStyledText>("Velmora.Binding.DataTranslatorFormatToStyledText", module);
    types.Add<DataTranslatorInverseLerpInt>("Velmora.Binding.DataTranslatorInverseLerpInt", module);
    types.Add<DataTranslatorComponentInStorage>("Velmora.Binding.DataTranslatorComponentInStorage", module);
    types.Add<DataTranslatorFirstNotNull>("Velmora.Extended.Binding.DataTranslatorFirstNotNull",
                                          "Velmora.Extended.Binding");
    types.Add<DataTranslatorToList>("Velmora.Binding.DataTranslatorToList", module);
    // Nested in C++ but registered without its owner's name, unlike BoolState above. The
    // registered name therefore cannot be derived from the C++ nesting.
    types.Add<DataTranslatorPropertyTable::TablePropertyState>("Velmora.Binding.TablePropertyState", module);
    types.Add<DataTranslatorPropertyTable>("Velmora.Binding.DataTranslatorPropertyTable", module);
    types.Add<DataTranslatorTimerListener>("Velmora.Binding.DataTranslatorTimerListener", module);
}

// Adds the app component source, the condition delegate and the message types. ConditionDelegate
// and MessageTable each follow their own enum and element type.
void RegisterLibrary(engine::TypeRegistry& types) {
    types.Add<DataSourceAppComponent>("Velmora.AppComponents.Binding.DataSourceAppComponent",
                                      "Velmora.AppComponents.Binding");
    // The strings stand apart from the enumerators, so an enumerator can be renamed in C++ without
    // changing the names that are registered.
    types.AddEnum<ConditionDelegate::ConditionMode>("Velmora.Binding.ConditionDelegate.ConditionMode", module)(
        "And", ConditionDelegate::ConditionMode::And)("Or", ConditionDelegate::ConditionMode::Or);
    types.Add<ConditionDelegate::ConditionElement>("Velmora.Binding.ConditionDelegate.ConditionElement", module);
    types.Add<ConditionDelegate>("Velmora.Binding.ConditionDelegate", module);
    types.Add<StartMessage>("Velmora.Binding.StartMessage", module);
    // StartMessage belongs to the main module, but this entry and the next two belong to the
    // extended one.
    types.Add<EnableMessage>("Velmora.Extended.Binding.EnableMessage", "Velmora.Extended.Binding");
    types.Add<DisableMessage>("Velmora.Extended.Binding.DisableMessage", "Velmora.Extended.Binding");
    types.Add<DelayedMessage>("Velmora.Extended.Binding.DelayedMessage", "Velmora.Extended.Binding");
    types.Add<SendMessageLoop>("Velmora.Binding.SendMessageLoop", module);
    types.Add<EventTranslator>("Velmora.Binding.EventTranslator", module);
    types.Add<MessageWithParams>("Velmora.Binding.MessageWithParams", module);
    types.AddEnum<MessageTable::StateMode>("Velmora.Binding.MessageTable.StateMode", module)(
        "First", MessageTable::StateMode::First)("Every", MessageTable::StateMode::Every);
    types.Add<MessageTable::MessageState>("Velmora.Binding.MessageTable.MessageState", module);
    types.Add<MessageTable>("Velmora.Binding.MessageTable", module);
}

// Adds the localized text sources and the translators that work from database items, nearly all
// under one module string of their own.
void RegisterTextSources(engine::TypeRegistry& types) {
    constexpr const char* db = "Velmora.DB.Binding";
    types.Add<DataSourceLocalizedText>("Velmora.DB.Binding.DataSourceLocalizedText", db);
    types.Add<DataSourceDBResourceLocalizedText>("Velmora.DB.Binding.DataSourceDBResourceLocalizedText", db);
    types.Add<DataTranslatorDBItemValue>("Velmora.DB.Binding.DataTranslatorDBItemValue", db);
    types.Add<DataTranslatorDBItemText>("Velmora.DB.Binding.DataTranslatorDBItemText", db);
    types.Add<DataTranslatorDBItemTexture>("Velmora.DB.Binding.DataTranslatorDBItemTexture", db);
    types.Add<DataTranslatorDBResourceLocalizedFormattedText>(
        "Velmora.DB.Binding.DataTranslatorDBResourceLocalizedFormattedText", db);
    // The only entry here outside the `db` module. Content that names the type has to match this
    // string letter for letter, so its spelling is part of the data format.
    types.Add<DataTranlatorFactoryItemTypeInfo>("Velmora.Factory.Binding.DataTranlatorFactoryItemTypeInfo",
                                                "Velmora.Factory.Binding");
}

// Adds the input field controller and its filters. IInputFieldFilter goes in ahead of the two
// filters, which describe it as their base.
void RegisterInputField(engine::TypeRegistry& types) {
    // The filters' names have a further "Filters" level after this prefix, but their module stays
    // the plain prefix. The spelling is part of each registered name.
    constexpr const char* input = "Libs.Velmora.InputFiled.Runtime";
    using Mode = CaseInputFieldFilter::CaseMode;
    types.Add<IInputFieldFilter>("Libs.Velmora.InputFiled.Runtime.IInputFieldFilter", input);
    types.Add<InputFieldController>("Libs.Velmora.InputFiled.Runtime.InputFieldController", input);
    // Entered before CaseInputFieldFilter, whose `_caseMode` field is of this type.
    types.AddEnum<Mode>("Libs.Velmora.InputFiled.Runtime.Filters.CaseInputFieldFilter.CaseMode", input)(
        "Default", Mode::Default)("Upper", Mode::Upper)("Lower", Mode::Lower);
    types.Add<CaseInputFieldFilter>("Libs.Velmora.InputFiled.Runtime.Filters.CaseInputFieldFilter", input);
    types.Add<CompositeInputFieldFilter>("Libs.Velmora.InputFiled.Runtime.Filters.CompositeInputFieldFilter", input);
}

// Adds small sources from three modules: the lerps from the extended one, the switcher from its
// parent, and the list model and URL button from the main one.
void RegisterSmallSources(engine::TypeRegistry& types) {
    constexpr const char* extended = "Velmora.Extended.Binding";
    types.Add<DataSourceLerpFloat>("Velmora.Extended.Binding.DataSourceLerpFloat", extended);
    types.Add<DataSourceLerpInt>("Velmora.Extended.Binding.DataSourceLerpInt", extended);
    types.Add<SimpleSwitcher>("Velmora.Extended.SimpleSwitcher", "Velmora.Extended");
    // Describes ItemModel as its base, which RegisterTypes has entered before it calls this
    // helper.
    types.Add<ListModel>("Velmora.Binding.ListModel", module);
    types.Add<UrlButton>("Velmora.Binding.UrlButton", module);
}

// Adds the colour schemes and the colour translators. The schemes go from the interface through
// ColorBlendScheme to the customizable one, each describing the one before as its base.
void RegisterColors(engine::TypeRegistry& types) {
    using Scheme = CustomizableColorBlendScheme;
    types.Add<IColorBlendScheme>("Velmora.Binding.IColorBlendScheme", module);
    types.Add<ColorBlendScheme>("Velmora.Binding.ColorBlendScheme", module);
    // These six are the operations that CustomizableColorBlendScheme::BlendColor switches over. A
    // new one needs a case there as well, or a step that uses it ends in a fault.
    types.AddEnum<Scheme::ColorBlendOperation>("Velmora.Binding.CustomizableColorBlendScheme.ColorBlendOperation",
                                               module)("None", Scheme::ColorBlendOperation::None)(
        "Multiply", Scheme::ColorBlendOperation::Multiply)("Additive", Scheme::ColorBlendOperation::Additive)(
        "Subtraction", Scheme::ColorBlendOperation::Subtraction)("LimitMax", Scheme::ColorBlendOperation::LimitMax)(
        "LimitMin", Scheme::ColorBlendOperation::LimitMin);
    // Tied in the same way to the switch that picks a step's source colour in BlendColor.
    types.AddEnum<Scheme::ColorSource>("Velmora.Binding.CustomizableColorBlendScheme.ColorSource", module)(
        "None", Scheme::ColorSource::None)("Step", Scheme::ColorSource::Step)("Current", Scheme::ColorSource::Current)(
        "Original", Scheme::ColorSource::Original);
    // Follows the two enums because its `operation` and `colorSource` fields use them.
    types.Add<Scheme::BlendStep>("Velmora.Binding.CustomizableColorBlendScheme.BlendStep", module);
    types.Add<Scheme>("Velmora.Binding.CustomizableColorBlendScheme", module);
    // This BlendMode and the one of DataTranslatorSimpleBlendColor below are distinct enums with
    // the same two names, so each needs its own entry.
    types.AddEnum<DataTranslatorBlendColors::BlendMode>("Velmora.Binding.DataTranslatorBlendColors.BlendMode", module)(
        "Multiply", DataTranslatorBlendColors::BlendMode::Multiply)("Additive",
                                                                    DataTranslatorBlendColors::BlendMode::Additive);
    types.AddEnum<DataTranslatorSimpleBlendColor::BlendMode>("Velmora.Binding.DataTranslatorSimpleBlendColor.BlendMode",
                                                             module)(
        "Multiply", DataTranslatorSimpleBlendColor::BlendMode::Multiply)(
        "Additive", DataTranslatorSimpleBlendColor::BlendMode::Additive);
    types.Add<DataTranslatorBlendColorWithScheme>("Velmora.Binding.DataTranslatorBlendColorWithScheme", module);
    types.Add<DataTranslatorBlendColors>("Velmora.Binding.DataTranslatorBlendColors", module);
    types.Add<DataTranslatorSimpleBlendColor>("Velmora.Binding.DataTranslatorSimpleBlendColor", module);
    // Registered under a module outside the binding ones, though its class lives with the other
    // colour translators.
    types.Add<DataTranslatorIndexToColor>("Velmora.Duels.Championship.DataTranslatorIndexToColor",
                                          "Velmora.Duels.Championship");
}
}  // namespace

// Runs every helper against one registry in a fixed order, with the shared bases ahead of the
// types built on them.
void RegisterTypes() {
    auto& types = engine::Types();
    // A new type that derives from one of these five belongs in a helper, which runs after they
    // are in.
    types.Add<IDataSource>("Velmora.Binding.IDataSource", module);
    types.Add<DataSource>("Velmora.Binding.DataSource", module);
    types.Add<DataReceiver>("Velmora.Binding.DataReceiver", module);
    types.Add<DataTranslator>("Velmora.Binding.DataTranslator", module);
    types.Add<ItemModel>("Velmora.Binding.ItemModel", module);
    RegisterReceivers(types);
    RegisterTables(types);
    RegisterValueTranslators(types);
    RegisterLibrary(types);
    RegisterTextSources(types);
    RegisterInputField(types);
    RegisterSmallSources(types);
    RegisterColors(types);
    // The one step that adds no type through `types`; it runs once all entries are in.
    InstallDelegateContent();
}

void ResetState() {
    // Only the cached accesses go; types that are already registered stay registered.
    PropertyAccessCache::Reset();
}

}  // namespace mv8k::binding
