// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

// Faces of the conversion window, painted crisp: the result at 1x, inside a copy of its grid
// tile and at 4x; or (as the comparison row) one face per method with its name under it, a
// click choosing that method.
class ConversionResultView : public QWidget {
    Q_OBJECT
public:
    enum class Layout { Result, Comparison };

    explicit ConversionResultView(Layout layout, QWidget* parent = nullptr);

    // The faces to show (64 x 80 images) and, for the comparison, their names; empty while
    // they are being made.
    void SetFaces(std::vector<QImage> faces, QStringList names = {});
    const std::vector<QImage>& Faces() const { return m_faces; }

    // Where face `index` of the comparison is painted.
    static QRect ComparisonCell(int index);
    // Where the result is painted at 1x, in its tile, and at 4x.
    static QRect ResultAt1x();
    static QRect ResultInTile();
    static QRect ResultAt4x();

    QSize sizeHint() const override;

signals:
    void faceClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Layout m_layout;
    std::vector<QImage> m_faces;
    QStringList m_names;
};
