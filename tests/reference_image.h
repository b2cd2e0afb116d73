#pragma once

// Reference images: a screen's shot compared pixel for pixel with a PNG in
// tests/fixtures, so that a changed word or a changed colour on it fails.
//
// To draw the references anew after an intended change of a screen, run the
// tests that take the shots with DRUVELO_WRITE_FIXTURES=1, for example
//   DRUVELO_WRITE_FIXTURES=1 ctest -R 'test_screens|test_hidpi'
// in the build folder; each shot is then written over its reference and the
// comparison passes. Look at the new pictures before committing them. A shot
// that differs from its reference is kept beside the test's working
// directory as NAME.actual.png.

#include "app/Screen.h"
#include "screens/ScreenAbout.h"
#include "screens/ScreenHelp.h"

#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

inline QString ReferencePath(const QString& name) {
  const char* source = std::getenv("DRUVELO_SOURCE_DIR");
  return QDir(QString::fromLocal8Bit(source ? source : "."))
      .filePath(QStringLiteral("tests/fixtures/%1.png").arg(name));
}

// The widget as it is drawn now, in device pixels.
inline QImage ReferenceShot(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline testing::AssertionResult MatchesReference(const QImage& shot, const QString& name) {
  const QString path = ReferencePath(name);
  if (std::getenv("DRUVELO_WRITE_FIXTURES")) {
    if (!shot.save(path))
      return testing::AssertionFailure() << "cannot write " << path.toStdString();
    return testing::AssertionSuccess();
  }
  const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
  if (reference.isNull())
    return testing::AssertionFailure()
           << "no reference image " << path.toStdString() << " (DRUVELO_WRITE_FIXTURES=1 draws it)";
  if (reference.size() != shot.size())
    return testing::AssertionFailure()
           << name.toStdString() << ": the shot is " << shot.width() << "x" << shot.height()
           << ", the reference " << reference.width() << "x" << reference.height();
  int differing = 0;
  QPoint first;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixel(x, y) != reference.pixel(x, y) && differing++ == 0)
        first = QPoint(x, y);
  if (differing == 0)
    return testing::AssertionSuccess();
  const QString actual = QStringLiteral("%1.actual.png").arg(name);
  shot.save(actual);
  return testing::AssertionFailure() << name.toStdString() << ": " << differing
                                     << " pixels differ, the first at " << first.x() << "," << first.y()
                                     << " (" << QString::number(shot.pixel(first), 16).toStdString()
                                     << " against "
                                     << QString::number(reference.pixel(first), 16).toStdString()
                                     << "); the shot is in "
                                     << QDir::current().filePath(actual).toStdString();
}

// The help screen as F1 shows it, at every page its down arrow turns to, so
// that every line of the rules is on some reference; then the about screen
// as its menu command shows it. The window is shown and its intro is over;
// scale names the display's pixel ratio in the references' names.
inline void ExpectHelpAndAboutAsReferences(TFormScreen& window, const QString& scale) {
  QTest::keyClick(window.windowHandle(), Qt::Key_F1);
  ASSERT_EQ(window.FCurrentScreen, window.FrameHelp);
  TFrameHelp& help = *window.FrameHelp;
  const QScrollBar& bar = *help.MemoText->verticalScrollBar();
  ASSERT_EQ(bar.value(), 0);
  ASSERT_GT(bar.maximum(), 0) << "the rules are longer than their box";
  for (int page = 1;; ++page) {
    EXPECT_TRUE(MatchesReference(ReferenceShot(help), QStringLiteral("help-%1-page%2").arg(scale).arg(page)));
    if (bar.value() == bar.maximum())
      break;
    help.ImageScrollDownClick();
  }
  window.MenuHelpAbout->trigger();
  ASSERT_EQ(window.FCurrentScreen, window.FrameAbout1);
  EXPECT_TRUE(MatchesReference(ReferenceShot(*window.FrameAbout1), QStringLiteral("about-%1").arg(scale)));
}
