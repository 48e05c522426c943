// The list of line spacings the dialogs offer.
#pragma once

class QComboBox;

// Fills list with the 21 spacings in percent: 0 to 100, then -100 to -10, each in steps of 10.
void FillLineSpaceList(QComboBox& list);
