// The desktop application, whose event loop survives a command that runs out of memory.
#pragma once

#include <QApplication>

class MessageBoxes;

// A command that cannot get the memory it needs (a huge file, a picture of absurd size) ends with
// a message; the window and its unsaved document stay. Nothing thrown reaches Qt's event loop.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  void setMessages(MessageBoxes* messages) { m_messages = messages; }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  MessageBoxes* m_messages = nullptr;
};
