#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// One unlock condition; its controller is chosen by the condition's exact class.
class IRestrictionData : public server::IData {};

// A command item that carries a condition.
class IRestrictionDataCommandItem : public server::IDataCommandItem {
public:
    virtual std::shared_ptr<IRestrictionData> GetRestriction() = 0;
};

// The conditions on one object; a null container counts as no restriction.
class RestrictionContainerData {
public:
    std::vector<std::shared_ptr<IRestrictionData>> restrictionList;

    static void Describe(engine::TypeBuilder<RestrictionContainerData>& type);
};

// Judges and explains the conditions of class T.
template <class T>
class IRestrictionController {
public:
    virtual ~IRestrictionController() = default;
    // What to show while the condition is unmet.
    virtual std::string GetTitle(const std::shared_ptr<T>& restriction) = 0;
    virtual bool IsCompleted(const std::shared_ptr<T>& restriction) = 0;
};

using IAnyRestrictionController = IRestrictionController<IRestrictionData>;

}  // namespace mv8k::meta
