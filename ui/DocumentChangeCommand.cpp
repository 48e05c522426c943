// One step of the document's undo history: the touched parts before and after a change.
#include "ui/DocumentChangeCommand.h"

#include "ui/DocumentHistory.h"

namespace {
// Keystrokes further apart than this start a new step, as a pause in typing does in an editor.
constexpr qint64 BurstPauseMilliseconds = 1500;
}  // namespace

DocumentChangeCommand::DocumentChangeCommand(DocumentHistory& history, DocumentChange change, DocumentSnapshot before,
                                             DocumentSnapshot after)
    : m_history(history),
      m_change(change),
      m_parts(TraitsOf(change).Parts),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_burstOpen(TraitsOf(change).MergesIntoBurst) {
  setText(TraitsOf(change).Label);
  m_sinceLastKey.start();
}

void DocumentChangeCommand::undo() {
  m_burstOpen = false;
  m_history.restore(m_before, m_parts);
}

void DocumentChangeCommand::redo() {
  if (m_applied) {
    m_applied = false;
    return;
  }
  m_history.restore(m_after, m_parts);
}

int DocumentChangeCommand::id() const { return TraitsOf(m_change).MergesIntoBurst ? static_cast<int>(m_change) : -1; }

bool DocumentChangeCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const DocumentChangeCommand*>(other);
  if (!m_burstOpen || next->m_change != m_change || m_sinceLastKey.elapsed() > BurstPauseMilliseconds) return false;
  m_after = next->m_after;
  m_sinceLastKey.start();
  // Typing that came back to where it began leaves nothing to undo.
  setObsolete(m_before.SameAs(m_after, m_parts));
  return true;
}
