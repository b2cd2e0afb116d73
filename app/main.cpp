#include "app/Platform.h"
#include "app/Screen.h"

#include <QApplication>

// The window builds its screens and starts the intro; the program ends when
// it closes, and saves nothing. The desktop matches the window to its desktop
// entry, druvelo.desktop, for the game's icon and name.
int main(int argc, char* argv[]) {
  ChooseWindowSystem();
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("druvelo"));
  TFormScreen formScreen;
  formScreen.show();
  return application.exec();
}
