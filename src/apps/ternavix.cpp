// The ternavix program: its game profile and the digit main window.
#include "apps/common/run_app.h"
#include "digit/widgets/digit_main_window.h"

int main(int argc, char** argv) {
  return quinova::runApp(argc, argv, quinova::profileFor(quinova::GameId::Ternavix),
                         quinova::makeDigitMainWindow);
}
