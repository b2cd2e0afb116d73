// The tests' entry point: the application object exists before any test,
// because widget tests need one and the rest do not mind it.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
