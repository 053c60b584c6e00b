#pragma once

namespace mv8k::binding {

// Lets content write each delegate as one short text:
//   "@model/CurrencyEntryModel.formattedValue"   a member of the component of that type on the object at that
//                                                path (from the template's root, or from a scene's roots);
//   "@ItemModel.item"                            ... on the root object of the template;
//   "@button/ShopModel.Buy(1)"                   a method with one parameter (message delegates);
//   "Velmora.Utils.TimeUtils.now"                a static member of a type;
//   "" or nothing                                no delegate.
// A type or object that does not resolve is reported with file and line; members are resolved by the
// content check ("bindings"), which is added here too.
void InstallDelegateContent();

}  // namespace mv8k::binding
