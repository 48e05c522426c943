// The undo history of the open document: every change the user makes, one step each.
#include "ui/DocumentHistory.h"

#include "model/TThNoshiManager.h"
#include "ui/DocumentChangeCommand.h"

DocumentHistory::DocumentHistory(QObject* parent) : QObject(parent) {
  // The stack reports cleanness; the signal hands on its inverse, so listeners receive whether the
  // document is modified.
  connect(&m_stack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

void DocumentHistory::reset(TThNoshiManager& document) {
  m_document = &document;
  // Clearing leaves the stack at its clean index, so the fresh document counts as saved.
  m_stack.clear();
  // This full snapshot is the baseline every later record compares against.
  m_recorded.Take(document, DocumentPart::All);
}

void DocumentHistory::record(DocumentChange change) {
  if (m_document == nullptr) return;
  const DocumentParts parts = TraitsOf(change).Parts;
  DocumentSnapshot after(*m_document, parts);
  // A change that left its parts as recorded pushes nothing, so no empty step reaches the undo
  // list.
  if (after.SameAs(m_recorded, parts)) return;
  DocumentSnapshot before;
  // before must be copied from the old recorded state before m_recorded advances to after.
  before.TakeFrom(m_recorded, parts);
  m_recorded.TakeFrom(after, parts);
  // push calls redo at once; the command's first redo does nothing because the document already
  // holds after.
  m_stack.push(new DocumentChangeCommand(*this, change, std::move(before), std::move(after)));
}

void DocumentHistory::takeRenderedFrames() {
  if (m_document != nullptr) m_recorded.Take(*m_document, DocumentPart::Frames);
}

void DocumentHistory::markSaved() {
  closeBurst();
  m_stack.setClean();
}

void DocumentHistory::closeBurst() {
  // At index 0 no step lies below the current position, so there is nothing to close.
  if (m_stack.index() == 0) return;
  // Only the newest step can take more keystrokes.
  auto* newest = const_cast<QUndoCommand*>(m_stack.command(m_stack.index() - 1));
  // The cast holds because record pushes only DocumentChangeCommand steps.
  static_cast<DocumentChangeCommand*>(newest)->closeBurst();
}

void DocumentHistory::restore(const DocumentSnapshot& snapshot, DocumentParts parts) {
  if (m_document == nullptr) return;
  snapshot.RestoreInto(*m_document, parts);
  // Taking the restored parts again makes the next record compare against the document as undo or
  // redo left it.
  m_recorded.Take(*m_document, parts);
  emit restored();
}
