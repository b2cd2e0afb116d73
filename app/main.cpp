#include "app/Platform.h"
#include "app/Screen.h"
#include "screens/Translations.h"
#include "sound/AudioDevice.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

constexpr char Usage[] = "usage: druvelo [Qt options, such as -platform NAME]\n"
                         "Plays five cards against a computer dealer in one window.\n"
                         "The keys and the files the game reads are in druvelo(6).\n";

bool AskedForHelp(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help")
      return true;
  }
  return false;
}

} // namespace

// The window builds its screens and starts the intro; the program ends when
// it closes, and saves nothing. The desktop matches the window to its desktop
// entry, druvelo.desktop, for the game's icon and name.
int main(int argc, char* argv[]) {
  UseParentConsole();
  // Answered before any window system is touched, so that it works without
  // a display.
  if (AskedForHelp(argc, argv)) {
    std::fputs(Usage, stdout);
    return 0;
  }
  // The environment is changed only here, before Qt starts any thread.
  ChooseWindowSystem();
  TAudioDevice::NameStreamForServers();
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("druvelo"));
  TTranslations::Install(application);
  TFormScreen formScreen;
  formScreen.show();
  return application.exec();
}
