// The tests' entry point: the application object exists before any test,
// because widget tests need one and the rest do not mind it. The tests read
// the game in English, whatever the desktop's language; a test of another
// language installs that one itself.
#include "screens/Translations.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TTranslations::Install(application, {QStringLiteral("en")});
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
