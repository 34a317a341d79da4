#pragma once
// Offline constructions of wheels from other wheels, for make-wheel-table.
// Every result is a plain ticket list; the caller verifies it before
// storing it.

#include "wheels/design.h"
#include "wheels/wheel_table.h"

namespace quinova::wheels {

// The 77 tickets of 6 of 22 numbers in which every 3 of the 22 lie in
// exactly one ticket: the 21 lines of the projective plane of order 4, each
// with a 22nd number, and one of the three classes of 56 six-point sets of
// the plane with no three on a line.
Blocks steinerSystem22();

// A wheel for v - 1 numbers from one for v: the last number is replaced in
// each of its tickets by the smallest number the ticket lacks ("t if t").
Blocks dropLastNumber(const Blocks& blocks, int v);

// A wheel for v + 1 numbers from a wheel `whole` for (v, k, t) and a wheel
// `short` for (v, k - 1, t - 1): the new number joins each ticket of the
// latter. Every t-subset without the new number lies in `whole`, every one
// with it in one of the joined tickets.
Blocks addNumber(const Blocks& whole, const Blocks& shorter, int v);

// Applies both steps over the table's "t if t" wheels until none improves;
// returns how many entries got smaller. Only wheels that pass the check are
// stored.
int improveByConstruction(WheelTable& table);

}  // namespace quinova::wheels
