// One job of the print service, its document sent as it is written.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cups/http.h>

// A job on a queue of the print service whose single document is streamed into it write by write,
// so that nothing of it is held in memory. Every answer of the service is checked; a job that was
// created and is not finished whole is cancelled, so that no part of it prints.
class CupsJobStream : public QIODevice {
 public:
  CupsJobStream();
  // Cancels a job that was not finished.
  ~CupsJobStream() override;

  // Creates a job of copies copies named title on queue printer and opens its document, a PDF;
  // false, with errorString() set, when the service refuses any of it.
  [[nodiscard]] bool openJob(const QString& printer, const QString& title, int copies);
  // Ends the document and asks the job's state; false, with errorString() set and the job
  // cancelled, when the service did not accept the whole document.
  [[nodiscard]] bool finishJob();
  // Cancels the job, which then prints nothing.
  void cancelJob();

  // The job's number in the queue; 0 before one was created.
  int jobId() const { return m_jobId; }
  // The job's state after it was finished, in words for the user; empty when it could not be asked.
  const QString& jobState() const { return m_jobState; }

  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  // Keeps the service's last answer as the reason, in words for the user.
  void failWithServiceError();
  void closeConnection();
  QString askJobState();

  http_t* m_http = nullptr;
  QByteArray m_printer;  // the queue's name, UTF-8
  int m_jobId = 0;
  bool m_finished = false;
  QString m_jobState;
};
