// quinova-sample-history: writes a synthetic (randomly drawn, not real)
// history file for one of the five games.
//
//   quinova-sample-history GAME FOLDER [FROM [TO [SEED [MAXCOUNT]]]]
//
// GAME is zentarix, hexavix, pentavix, ternavix or tetravix; FROM and TO are
// YYYY-MM-DD (default: two years up to today). The same writer is
// `quinova-history sample`.

#include "tools/sample_writer.h"

int main(int argc, char** argv) {
  return quinova::tool::runSampleWriter(argv[0], quinova::tool::Arguments(argv + 1, argv + argc), 1);
}
