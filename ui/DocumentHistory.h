// The undo history of the open document: every change the user makes, one step each.
#pragma once

#include "model/DocumentSnapshot.h"
#include "ui/DocumentChange.h"

#include <QObject>
#include <QUndoStack>

class TThNoshiManager;

// Changes are made to the document first and recorded after: record compares the parts the change
// can touch with the state last recorded and keeps both as one step. The document is modified
// exactly when the history is away from the point where it was last opened or saved.
class DocumentHistory : public QObject {
  Q_OBJECT

 public:
  explicit DocumentHistory(QObject* parent = nullptr);

  // Starts a fresh history on document, which counts as saved.
  void reset(TThNoshiManager& document);
  void record(DocumentChange change);
  // Takes what drawing the sheet placed anew (the frames' places and sizes follow their texts) as
  // the recorded state, so that it is not taken for the user's next change.
  void takeRenderedFrames();
  void markSaved();
  // Ends a burst of typing, so that the next keystroke starts a step of its own.
  void closeBurst();
  bool isModified() const { return !m_stack.isClean(); }
  bool canUndo() const { return m_stack.canUndo(); }
  bool canRedo() const { return m_stack.canRedo(); }
  void undo() { m_stack.undo(); }
  void redo() { m_stack.redo(); }
  QUndoStack& stack() { return m_stack; }

  // For the steps: puts snapshot's parts back into the document and tells the views.
  void restore(const DocumentSnapshot& snapshot, DocumentParts parts);

 signals:
  // A step was undone or redone: the document changed under the views.
  void restored();
  void modifiedChanged(bool modified);

 private:
  QUndoStack m_stack;
  TThNoshiManager* m_document = nullptr;
  DocumentSnapshot m_recorded;
};
