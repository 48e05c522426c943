// One step of the document's undo history: the touched parts before and after a change.
#pragma once

#include "model/DocumentSnapshot.h"
#include "ui/DocumentChange.h"

#include <QElapsedTimer>
#include <QUndoCommand>

class DocumentHistory;

class DocumentChangeCommand : public QUndoCommand {
 public:
  DocumentChangeCommand(DocumentHistory& history, DocumentChange change, DocumentSnapshot before,
                        DocumentSnapshot after);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;
  void closeBurst() { m_burstOpen = false; }

 private:
  DocumentHistory& m_history;
  DocumentChange m_change;
  DocumentParts m_parts;
  DocumentSnapshot m_before;
  DocumentSnapshot m_after;
  bool m_applied = true;  // pushed after the change was made, so the first redo has nothing to do
  bool m_burstOpen;
  QElapsedTimer m_sinceLastKey;
};
