#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/event.h"

namespace mv8k::forms {

// The scroll view a dynamic list lives in. Sizes and positions are in the content's units.
class IDynamicListArea {
public:
    virtual ~IDynamicListArea() = default;
    virtual engine::Event<>& scrollChanged() = 0;
    virtual glm::vec2 GetViewportSize() const = 0;
    virtual void ResetScrollPosition() = 0;
    // How far the content has moved from its start on each axis.
    virtual glm::vec2 GetScrollPosition() const = 0;
    virtual glm::vec2 GetContentSize() const = 0;
    virtual void SetContentSize(glm::vec2 size) = 0;
};

// What gives rows their forms.
class IDynamicListItemSource {
public:
    virtual ~IDynamicListItemSource() = default;
    virtual void PrepareRebuild() = 0;
    virtual void ReturnInstanceFor(int32_t row) = 0;
    virtual void CreateInstanceFor(int32_t row) = 0;
    virtual void SetPosition(int32_t row, glm::vec2 position) = 0;
    virtual void FinishRebuild(int32_t start, int32_t count) = 0;
};

// The row arithmetic of a list of equal rows that has forms only for the rows in view, plus RowsAboveBelow
// on each side. The window moves only on scroll notices, ForceRebuild and a new row count.
class DynamicListController {
public:
    enum class Direction : int32_t { Horizontal = 0, Vertical = 1 };
    static constexpr int32_t RowsAboveBelow = 1;

    Direction direction() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }
    glm::vec2 elementSize() const { return _elementSize; }
    void SetElementSize(glm::vec2 size) { _elementSize = size; }
    glm::vec2 elementSpace() const { return _elementSpace; }
    void SetElementSpace(glm::vec2 space) { _elementSpace = space; }
    int32_t rowCount() const { return _rowCount; }
    void SetRowCount(int32_t count) { _rowCount = count; }
    // The size of the current window.
    int32_t requiredElementCount() const { return _requiredElementCount; }

    void Initialize(IDynamicListItemSource* itemSource, IDynamicListArea* area);
    void Enable();
    void Disable();
    void OnScrollChanged();
    // With `previousEmpty` every row of the new window gets a form, as after a new item set.
    void ReorganiseContent(bool previousEmpty = false);
    bool CheckChildItems();
    void UpdateContentSize();
    void ForceRebuild();
    void ResetScroll();
    // A full rebuild after the rows changed: every row of the new window gets a form.
    void RebuildForNewRows();

    bool IsHorizontal() const { return _direction == Direction::Horizontal; }
    float GetRowSize() const;
    glm::vec2 GetViewportSize() const;
    int32_t CalculateFirstRowIndex() const;
    glm::vec2 PositionOf(int32_t row) const;
    bool RebuildElements(int32_t oldStart, int32_t oldCount, int32_t newStart, int32_t newCount);

private:
    float Axis(glm::vec2 value) const { return IsHorizontal() ? value.x : value.y; }

    Direction _direction = Direction::Vertical;
    glm::vec2 _elementSize{0};
    glm::vec2 _elementSpace{0};
    IDynamicListArea* _listArea = nullptr;
    IDynamicListItemSource* _listItemSource = nullptr;
    engine::Subscription _scrollSubscription;
    bool _ignoreScrollChange = false;
    float _previousBuildSize = 0;  // viewport length at the last recount
    int32_t _sourceDataRowStart = 0;
    int32_t _requiredElementCount = 0;
    int32_t _rowCount = 0;
    bool _hasUpdate = false;
};

}  // namespace mv8k::forms
