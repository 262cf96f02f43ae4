#pragma once

#include <optional>
#include <vector>

namespace zolvane::playtest {

struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Cell&) const = default;
};

struct Piece {
    /// From its first cell.
    std::vector<Cell> shape;
    float worth = 0;
    /// Where its first cell lies now, if it is in the bag.
    std::optional<Cell> present;
};

struct Placement {
    int piece;
    /// Of its first cell.
    Cell at;
};

/// The most worth that fits in the open cells, moving as few pieces as it can.
std::vector<Placement> Pack(const std::vector<Piece>& pieces, const std::vector<Cell>& openCells);

}  // namespace zolvane::playtest
