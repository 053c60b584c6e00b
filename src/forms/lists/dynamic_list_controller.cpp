/*
 * Maps a scroll position to a window of rows and tells the item source which rows entered or left
 * it. ReorganiseContent drives this: it sizes the window from the viewport, finds its first row
 * and hands the old and new windows to RebuildElements. The stored start and count are those of
 * the unclipped window and may reach past either end of the list; clipping happens only during a
 * rebuild.
 */
#include "forms/lists/dynamic_list_controller.h"

#include <cmath>

#include "engine/core/log.h"

namespace mv8k::forms {

namespace {

// Rows are counted in int32; a degenerate row length must not overflow the cast.
int32_t GuardedRowCount(double value) {
    // The negated test also turns NaN into 0.
    if (!(value > 0)) return 0;
    return value > 1e7 ? 10000000 : static_cast<int32_t>(value);
}

}  // namespace

void DynamicListController::Initialize(IDynamicListItemSource* itemSource, IDynamicListArea* area) {
    _listItemSource = itemSource;
    _listArea = area;
}

void DynamicListController::Enable() {
    // Initialize has to run first, as without an area nothing is subscribed.
    if (!_listArea) return;
    _scrollSubscription = _listArea->scrollChanged().Subscribe([this] { OnScrollChanged(); });
    _ignoreScrollChange = false;
}

void DynamicListController::Disable() {
    _scrollSubscription = {};
}

void DynamicListController::OnScrollChanged() {
    if (!_ignoreScrollChange) ReorganiseContent();
}

void DynamicListController::ReorganiseContent(bool previousEmpty) {
    // The old window must be read before CheckChildItems, which may overwrite
    // _requiredElementCount.
    const int32_t oldStart = _sourceDataRowStart;
    const int32_t oldCount = previousEmpty ? 0 : _requiredElementCount;
    CheckChildItems();
    const int32_t newStart = CalculateFirstRowIndex();
    RebuildElements(oldStart, oldCount, newStart, _requiredElementCount);
    _sourceDataRowStart = newStart;
}

bool DynamicListController::CheckChildItems() {
    const float viewport = Axis(GetViewportSize());
    // Viewport changes of up to one unit since the last recount keep the window size.
    if (std::fabs(viewport - _previousBuildSize) <= 1) return false;
    const float row = GetRowSize();
    // Adding a half before rounding makes room for a partly visible row: viewport 430 and row 100
    // give 4.8, rounded to 5, and the margins make it 7.
    const double rows = row > 0 ? std::nearbyint(static_cast<double>(viewport) / row + 0.5) : 0.0;
    _requiredElementCount = GuardedRowCount(rows) + 2 * RowsAboveBelow;
    _previousBuildSize = viewport;
    return true;
}

void DynamicListController::UpdateContentSize() {
    if (!_listArea) return;
    // There is one gap fewer than rows: 10 rows of 100 with a space of 10 take 90 + 1000 = 1090.
    const float length =
        Axis(_elementSpace) * static_cast<float>(_rowCount - 1) + Axis(_elementSize) * static_cast<float>(_rowCount);
    glm::vec2 size = _listArea->GetContentSize();
    (IsHorizontal() ? size.x : size.y) = length;
    _listArea->SetContentSize(size);
}

void DynamicListController::ForceRebuild() {
    // Resizing the content may move the scroll position; the flag keeps such a notice from
    // reorganising halfway.
    _ignoreScrollChange = true;
    UpdateContentSize();
    _ignoreScrollChange = false;
    ResetScroll();
    ReorganiseContent();
}

void DynamicListController::RebuildForNewRows() {
    _ignoreScrollChange = true;
    UpdateContentSize();
    _ignoreScrollChange = false;
    ResetScroll();
    // The old window counts as empty, so this pass returns no instances for the former rows.
    ReorganiseContent(true);
}

void DynamicListController::ResetScroll() {
    if (_listArea) _listArea->ResetScrollPosition();
}

float DynamicListController::GetRowSize() const {
    return Axis(_elementSize) + Axis(_elementSpace);
}

glm::vec2 DynamicListController::GetViewportSize() const {
    return _listArea ? _listArea->GetViewportSize() : glm::vec2(0);
}

int32_t DynamicListController::CalculateFirstRowIndex() const {
    const float row = GetRowSize();
    const float scroll = _listArea ? Axis(_listArea->GetScrollPosition()) : 0.0f;
    double first = row > 0 ? std::trunc(static_cast<double>(scroll) / row) : 0.0;
    if (!(first > -1e7)) first = -1e7;  // NaN and far outliers stay within int32
    if (first > 1e7) first = 1e7;
    // Scroll 250 with row size 110 gives row 2, less the margin 1. At scroll 0 the result is -1,
    // which RebuildElements clips.
    return static_cast<int32_t>(first) - RowsAboveBelow;
}

// Gives the centre of the row, with y growing downwards as negative values: for a vertical list
// with elements 200 by 100 and space 10, row 2 lies at (100, -270).
glm::vec2 DynamicListController::PositionOf(int32_t row) const {
    const float offset = static_cast<float>(row) * GetRowSize();
    if (IsHorizontal()) return {offset + 0.5f * _elementSize.x, -0.5f * _elementSize.y};
    return {0.5f * _elementSize.x, -(offset + 0.5f * _elementSize.y)};
}

bool DynamicListController::RebuildElements(int32_t oldStart, int32_t oldCount, int32_t newStart, int32_t newCount) {
    if (oldStart == newStart && oldCount == newCount) return false;
    int32_t start = newStart;
    int32_t count = newCount;
    // A window of 7 from -1 becomes 6 rows from 0.
    if (start < 0) {
        count += start;
        start = 0;
    }
    // With 10 rows, a window of 7 from row 6 shrinks to 4, ending at row 9.
    if (start + count > _rowCount - 1) count = _rowCount - start;
    if (_hasUpdate) engine::Log::Warning("Already has update");
    _hasUpdate = true;
    if (_listItemSource) {
        _listItemSource->PrepareRebuild();
        const auto inside = [](int32_t row, int32_t first, int32_t size) { return row >= first && row < first + size; };
        for (int32_t i = 0; i < oldCount; ++i) {
            const int32_t row = oldStart + i;
            // The old window was stored unclipped, so its rows outside the list are skipped here.
            if (!inside(row, start, count) && row >= 0 && row <= _rowCount - 1) _listItemSource->ReturnInstanceFor(row);
        }
        for (int32_t i = 0; i < count; ++i) {
            const int32_t row = start + i;
            // Rows in both windows keep their instance and are not positioned again. Moving from
            // rows 0-6 to 1-7 returns row 0 and creates only row 7.
            if (inside(row, oldStart, oldCount) || row < 0 || row > _rowCount - 1) continue;
            _listItemSource->CreateInstanceFor(row);
            _listItemSource->SetPosition(row, PositionOf(row));
        }
        _listItemSource->FinishRebuild(start, count);
    }
    _hasUpdate = false;
    return true;
}

}  // namespace mv8k::forms
