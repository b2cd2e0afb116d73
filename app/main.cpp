#include "app/Screen.h"

#include <QApplication>

// The window builds its screens and starts the intro; the program ends when
// it closes, and saves nothing.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TFormScreen formScreen;
  formScreen.show();
  return application.exec();
}
