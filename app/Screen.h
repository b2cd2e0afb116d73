#pragma once

// The program's main window. (A stand-in until the screens are built.)

#include <QMainWindow>

class TFormScreen : public QMainWindow {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 410;
  static constexpr int ClientHeight = 329;

  explicit TFormScreen(QWidget* parent = nullptr);
};
