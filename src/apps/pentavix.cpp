// The pentavix program: its game profile and the lotto main window, reached
// through the splash window.
#include "apps/common/run_app.h"

int main(int argc, char** argv) {
  return quinova::runApp(argc, argv, quinova::profileFor(quinova::GameId::Pentavix),
                         quinova::makeLottoMainWindow, {.splashFirst = true});
}
