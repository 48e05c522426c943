// A model file that reaches up into the windows and into Qt: the layer check must refuse it.
#include "model/TThNoshiManager.h"
#include "ui/TFormMain.h"

#include <QString>
