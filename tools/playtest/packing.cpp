/*
 * Chooses placements by a depth-first search with a bound. Pack lists the spots where each piece
 * fits as bit masks over the open cells and sorts the pieces by worth per cell; Search then tries
 * each piece at its spots, and lastly left out. The search runs within Search's constructor, which
 * leaves the answer in best.
 */
#include "playtest/packing.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/lists.h"

namespace zolvane::playtest {
namespace {

using engine::Count;

/// Breaks ties in favour of leaving things where they are.
constexpr float kStayingBonus = 0.01f;
/// Keeps a large bag from taking all day; the best pieces are tried first, so the answer is good long before.
constexpr int kSearchSteps = 20000;

struct Option {
    Cell at;
    std::uint64_t cells;
    float worth;
};

struct Candidate {
    int piece;
    float worthPerCell;
    std::vector<Option> options;
};

class Search {
public:
    Search(std::vector<Candidate> candidates, int cellCount) : candidates(std::move(candidates)), cellCount(cellCount) {
        Try(0, 0, 0);
    }

    std::vector<Placement> best;

private:
    void Try(int next, std::uint64_t taken, float worth) {
        if (worth > bestWorth) {
            bestWorth = worth;
            best = chosen;
        }
        if (next == Count(candidates) || ++steps > kSearchSteps) return;
        const Candidate& candidate = candidates[next];
        const auto freeCells = static_cast<float>(cellCount - std::popcount(taken));
        // No later piece is worth more per cell, and the bonus counts once a piece, so this is the
        // most that can follow. With worth 5, 4 free cells and 1.3 a cell it is 5 + 4 * 1.31 =
        // 10.24, and a best of 11 ends the branch.
        if (worth + freeCells * (candidate.worthPerCell + kStayingBonus) <= bestWorth) return;

        for (const Option& option : candidate.options) {
            if (option.cells & taken) continue;
            chosen.push_back({candidate.piece, option.at});
            Try(next + 1, taken | option.cells, worth + option.worth);
            chosen.pop_back();
        }
        Try(next + 1, taken, worth);
    }

    std::vector<Candidate> candidates;
    int cellCount;
    std::vector<Placement> chosen;
    float bestWorth = 0;
    int steps = 0;
};

std::vector<Option> OptionsFor(const Piece& piece, const std::vector<Cell>& openCells) {
    std::vector<Option> options;
    for (const Cell at : openCells) {
        Option option{at, 0, piece.worth + (at == piece.present ? kStayingBonus : 0)};
        for (const Cell offset : piece.shape) {
            // Bit n stands for openCells[n], so a mask has room for 64 open cells at most.
            if (const int index = engine::IndexOf(openCells, at + offset); index >= 0)
                option.cells |= std::uint64_t{1} << index;
        }
        // A cell that is not open sets no bit: a piece of three cells with one outside has two
        // bits and is dropped.
        if (std::popcount(option.cells) == Count(piece.shape)) options.push_back(option);
    }
    std::ranges::stable_sort(options, std::greater(), &Option::worth);
    return options;
}

}  // namespace

std::vector<Placement> Pack(const std::vector<Piece>& pieces, const std::vector<Cell>& openCells) {
    std::vector<Candidate> candidates;
    for (int index = 0; index < Count(pieces); ++index) {
        const Piece& piece = pieces[index];
        candidates.push_back(
            {index, piece.worth / static_cast<float>(piece.shape.size()), OptionsFor(piece, openCells)});
    }
    // The bound in Try holds only in this order. Each candidate carries its index, so placements
    // still refer to the caller's pieces.
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::worthPerCell);
    return Search(std::move(candidates), Count(openCells)).best;
}

}  // namespace zolvane::playtest
