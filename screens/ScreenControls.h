#pragma once

// The controls the intro, help and about screens share: pictures sized to their art,
// white titles, and the silver read-only text on black.

#include <QRect>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

QLabel* PictureControl(QWidget* parent, const QString& picture, int left, int top);
QLabel* TitleControl(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment alignment);
// Read-only, frameless, without scroll bars, wrapped at its width.
QPlainTextEdit* MemoControl(QWidget* parent, const QString& text, const QRect& geometry);
