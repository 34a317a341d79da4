// The hexavix program: its game profile and the lotto main window.
#include "apps/common/run_app.h"

int main(int argc, char** argv) {
  return quinova::runApp(argc, argv, quinova::profileFor(quinova::GameId::Hexavix),
                         quinova::makeLottoMainWindow);
}
