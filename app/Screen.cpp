#include "app/Screen.h"

TFormScreen::TFormScreen(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Druvelo"));
  setFixedSize(ClientWidth, ClientHeight);
}
