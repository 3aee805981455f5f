// Precompiled Qt headers shared by the libraries and tests.
#pragma once
#ifdef __cplusplus
#include <QtCore/QtCore>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtXml/QDomDocument>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#endif
