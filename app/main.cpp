#include "app/Screen.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TFormScreen formScreen;
  formScreen.show();
  return application.exec();
}
