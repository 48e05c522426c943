// The fonts of the windows: the Gothic faces of the designs, found among the installed ones.
#pragma once

#include <QFont>

// The proportional Gothic of the forms and labels, at pixelSize.
QFont FormFont(int pixelSize);
// The fixed-pitch Gothic of the text boxes, at pixelSize.
QFont InputFont(int pixelSize);
