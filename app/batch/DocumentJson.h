// A document as JSON, texts in UTF-8 and numbers at full precision.
#pragma once

#include <QJsonObject>

class TThNoshiManager;

QJsonObject DocumentJson(const TThNoshiManager& document);
