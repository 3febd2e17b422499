#pragma once
// A captioned frame of exclusive option buttons named name_0, name_1, ...: the thaalam dialogs'
// control arrays.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cstddef>

namespace swarodi {

// The first count captions get buttons (all of them by default).
template <size_t N>
QGroupBox* radioFrame(QWidget* parent, const char* caption, const char* name, const char* const (&captions)[N],
                      std::array<QRadioButton*, N>& buttons, size_t count = N) {
  auto* frame = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(frame);
  auto* group = new QButtonGroup(frame);
  for (size_t i = 0; i < count; ++i) {
    buttons[i] = new QRadioButton(captions[i], frame);
    buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
    group->addButton(buttons[i]);
    layout->addWidget(buttons[i]);
  }
  return frame;
}

}  // namespace swarodi
