/*
 * Paints a catalogue photo of a stove for one Kaminor::Selection. The StoveArt constructor builds
 * two tiling stone textures once. render then gives those textures, the selection and a painter on
 * a PhotoSize canvas to a Scene, whose draw paints the parts back to front, each layer over the
 * ones before. The body model's ModelGeo fixes where everything sits: the front rests baseH above
 * FloorY, the log store, firebox and accumulator stack upward from there, and top() returns the
 * surface height that flue and tablet build on. Every random value comes from a fixed seed, so the
 * same selection gives the same picture on every call.
 */
#include "StoveArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace Photogen {

namespace {

// All coordinates below are canvas pixels, with x running right and y running down, so a smaller y
// is higher up.
constexpr double CanvasW = PhotoSize.width();
constexpr double CanvasH = PhotoSize.height();
constexpr double FloorY = 1120;   // front edge of the stove's footprint
constexpr double HorizonY = 905;  // where the wall meets the floor
// Depth goes 112 px right and 56 px up, so every receding edge keeps a 2:1 slope. sideFace,
// topFace, the floor shadow, the flue position and the texture shear all derive from it.
const QPointF Depth(112, -56);    // the receding direction of the side and top faces
constexpr double StripW = 58;     // front edge of a side panel
// With Depth.x() at 112, 300 texture pixels are squeezed into the 112 screen pixels across a side
// face, a factor of about 0.373.
constexpr double TexDepth = 300;  // texture units along the depth of a face

// Index constants of the catalogue.
enum Model { Kolda, Tessa, Orvo, Zelta, Hodra };

// Heights of the stacked sections. logH, fireH and accH together make up the front's height, and
// baseH is the gap below it down to FloorY. For Kolda, yBottom = 1120 - 26 = 1094 and yTop = 1094
// - 176 - 410 = 508.
struct ModelGeo {
    double width;  // front width of the body
    double baseH;  // plinth, feet, pedestal
    double logH;   // log-store section (0: none)
    double fireH;  // firebox section
    double accH;   // heat-accumulator block
};

// Looks the model up by its Model index. Kolda, and any index outside the enum, fall to the
// default row.
ModelGeo geometry(int model)
{
    switch (model) {
    case Tessa: return {380, 44, 150, 390, 0};
    case Orvo: return {390, 250, 0, 440, 0};
    case Zelta: return {392, 26, 160, 390, 210};
    case Hodra: return {400, 82, 142, 400, 0};
    default: return {404, 26, 176, 410, 0};
    }
}

// Parallelogram of the right-hand face: the right edge of f and that same edge moved by d, listed
// top-right, back top, back bottom, bottom-right.
QPolygonF sideFace(const QRectF& f, QPointF d = Depth)
{
    return QPolygonF({f.topRight(), f.topRight() + d, f.bottomRight() + d, f.bottomRight()});
}

// Parallelogram of the upper face: the top edge of f and the same edge moved back by d.
QPolygonF topFace(const QRectF& f, QPointF d = Depth)
{
    return QPolygonF({f.topLeft(), f.topLeft() + d, f.topRight() + d, f.topRight()});
}

// Closes the outline back to the first corner, so a stroked face has no open side.
QPainterPath pathOf(const QPolygonF& poly)
{
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
}

QPainterPath pathOf(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

// Works on its own copy of the colour, so the caller's colour keeps its alpha.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Which face of a box is being filled. It picks the gradient direction in fillSteel, shade and
// fillStone, and the texture mapping in fillTexture.
enum class Face { Front, Side, Top };

} // namespace

// One picture being drawn: the selection, its geometry and the painter.
struct Scene {
    // Scene holds only references, so it must not outlive the StoveArt, the selection or the
    // painter it is given; render keeps all three alive while draw runs.
    const StoveArt& art;
    const Kaminor::Selection& sel;
    QPainter& p;
    // Fixed seed, restarted with each Scene, so logEnds places the same logs on every render. Only
    // logEnds draws from this generator, so any new draw added before it would move them.
    QRandomGenerator rng{20260611};

    // Initialised from sel, which is declared above and is therefore already bound. Moving this
    // member above sel would make it read an unbound reference.
    ModelGeo geo = geometry(sel.body);
    double x0 = 0, yTop = 0, yBottom = 0;
    QColor body;       // cast-iron colour
    QRectF front;      // front of the body, panels included
    QRectF center;     // front between the two panel edges

    Scene(const StoveArt& a, const Kaminor::Selection& s, QPainter& painter) : art(a), sel(s), p(painter)
    {
        // Colour 0 gives a mid-grey iron; any other value gives a near-black one.
        body = sel.color == 0 ? QColor(0x5d, 0x60, 0x64) : QColor(0x1e, 0x1f, 0x21);
        // Centres the front plus its receding depth on the canvas, so the whole visible footprint
        // is centred and not just the front. For Kolda this is (CanvasW - 404 - 112) / 2, rounded
        // to whole pixels.
        x0 = std::round((CanvasW - geo.width - Depth.x()) / 2);
        yBottom = FloorY - geo.baseH;
        // Sections stack upward from the bottom: the log store sits directly above yBottom, then
        // the firebox, then the accumulator at the top. For Zelta, yTop = 1094 - 160 - 390 - 210 =
        // 334.
        yTop = yBottom - geo.logH - geo.fireH - geo.accH;
        front = QRectF(x0, yTop, geo.width, yBottom - yTop);
        // Strips StripW wide at both ends of the front belong to the side panels. center is the
        // iron part between them, 404 - 2 * 58 = 288 px wide for Kolda, and all doors and grooves
        // are laid out inside it.
        center = front.adjusted(StripW, 0, -StripW, 0);
    }

    // Out-of-range selections are clamped. Values 0..2 are steels, and 3..5 are granite,
    // serpentino and ceramic.
    int panelMaterial() const { return std::clamp<int>(sel.side, 0, 5); }

    // --- materials ---------------------------------------------------------

    void fillSteel(const QPainterPath& path, const QColor& c, Face face, const QRectF& bounds)
    {
        // Fronts are lit from the left: lighter at the left edge, the base colour at 45 %, and
        // darker at the right.
        if (face == Face::Front) {
            QLinearGradient g(bounds.topLeft(), bounds.topRight());
            g.setColorAt(0, c.lighter(114));
            g.setColorAt(0.45, c);
            g.setColorAt(1, c.darker(112));
            p.fillPath(path, g);
        } else if (face == Face::Side) {
            // Sides are darker than the front and grow darker toward their back edge.
            QLinearGradient g(bounds.topLeft(), bounds.topRight());
            g.setColorAt(0, c.darker(112));
            g.setColorAt(1, c.darker(140));
            p.fillPath(path, g);
        } else {
            // The gradient runs from the bottom of the bounds, which is the top face's front edge,
            // toward its back, so the near edge is the brightest.
            QLinearGradient g(bounds.bottomLeft(), bounds.topLeft());
            g.setColorAt(0, c.lighter(135));
            g.setColorAt(1, c.lighter(118));
            p.fillPath(path, g);
        }
    }

    // Texture mapped onto a face: fronts and tops keep the picture's axes,
    // sides are sheared along the depth.
    void fillTexture(const QPainterPath& path, const QImage& tex, Face face, const QRectF& bounds)
    {
        // A QBrush made from an image tiles it, so any face larger than the 560 x 1100 texture
        // repeats it. The transform set below maps texture coordinates into canvas coordinates.
        QBrush b(tex);
        if (face == Face::Side) {
            // k = 112 / 300 ≈ 0.373, so 300 texture pixels across a side span its 112 px width.
            // The second coefficient, k * (-56 / 112) ≈ -0.187, lifts y by 56 px over the same
            // stretch, matching the face's slope.
            const double k = Depth.x() / TexDepth;
            // The vertical texture axis stays unscaled; the texture is placed 180 px higher than
            // the face's top.
            b.setTransform(QTransform(k, k * Depth.y() / Depth.x(), 0, 1, bounds.left(), bounds.top() - 180));
        } else if (face == Face::Top) {
            // On a top face, 300 texture rows run along Depth (112 px right, 56 px up), while the
            // texture's x axis stays horizontal and unscaled. The origin sits at the face's lower
            // edge, moved 60 px to the left.
            b.setTransform(QTransform(1, 0, Depth.x() / TexDepth, Depth.y() / TexDepth, bounds.left() - 60, bounds.bottom()));
        } else {
            // Fronts are only translated. The offsets depend on where the face is, so the plate,
            // the panel strips and the tablet each show a different part of the stone.
            b.setTransform(QTransform::fromTranslate(bounds.left() * 0.7 + 40, -bounds.top() * 0.2));
        }
        p.fillPath(path, b);
    }

    // Lays light and shadow over a face that is already filled. gloss scales only the specular
    // streak, and 0 leaves it out. Values above 1 strengthen it further: ceramic's 1.6 gives alpha
    // 70 * 1.6 = 112 on a front.
    void shade(const QPainterPath& path, Face face, const QRectF& bounds, double gloss)
    {
        if (face == Face::Front) {
            QLinearGradient g(bounds.topLeft(), bounds.bottomLeft());
            g.setColorAt(0, QColor(255, 255, 255, 22));
            g.setColorAt(1, QColor(0, 0, 0, 30));
            p.fillPath(path, g);
            if (gloss > 0) {
                QLinearGradient h(bounds.topLeft(), bounds.topRight());
                h.setColorAt(0, QColor(255, 255, 255, 0));
                // A narrow highlight that peaks at 22 % of the width and is gone again by 42 %.
                h.setColorAt(0.22, QColor(255, 255, 255, int(70 * gloss)));
                h.setColorAt(0.42, QColor(255, 255, 255, 0));
                p.fillPath(path, h);
            }
        } else if (face == Face::Side) {
            QLinearGradient g(bounds.topLeft(), bounds.topRight());
            g.setColorAt(0, QColor(0, 0, 0, 70));
            g.setColorAt(1, QColor(0, 0, 0, 125));
            p.fillPath(path, g);
            if (gloss > 0) {
                // On sides, the highlight runs down from the top edge and fades out halfway.
                QLinearGradient h(bounds.topLeft(), bounds.bottomLeft());
                h.setColorAt(0, QColor(255, 255, 255, int(40 * gloss)));
                h.setColorAt(0.5, QColor(255, 255, 255, 0));
                p.fillPath(path, h);
            }
        } else {
            QLinearGradient g(bounds.bottomLeft(), bounds.topLeft());
            g.setColorAt(0, QColor(255, 255, 255, 50));
            g.setColorAt(1, QColor(255, 255, 255, 15));
            p.fillPath(path, g);
        }
    }

    // Stone materials by their common number: 1 granite, 2 serpentino, 3 ceramic.
    void fillStone(const QPainterPath& path, int stone, Face face, const QRectF& bounds)
    {
        // Any stone number other than 1 or 2 falls to the ceramic branch, which paints gradients
        // instead of a texture.
        switch (stone) {
        case 1:
            fillTexture(path, art.m_granite, face, bounds);
            shade(path, face, bounds, 0.6);
            break;
        case 2:
            fillTexture(path, art.m_serpentino, face, bounds);
            shade(path, face, bounds, 0.35);
            break;
        default: {
            QColor c(0xf6, 0xf5, 0xf0);
            if (face == Face::Front) {
                QLinearGradient g(bounds.topLeft(), bounds.topRight());
                g.setColorAt(0, QColor(0xff, 0xff, 0xfd));
                g.setColorAt(0.55, c);
                g.setColorAt(1, QColor(0xe2, 0xe1, 0xdb));
                p.fillPath(path, g);
            } else if (face == Face::Side) {
                QLinearGradient g(bounds.topLeft(), bounds.topRight());
                g.setColorAt(0, QColor(0xdc, 0xdb, 0xd4));
                g.setColorAt(1, QColor(0xb9, 0xb8, 0xb1));
                p.fillPath(path, g);
            } else {
                p.fillPath(path, QColor(0xfb, 0xfb, 0xf8));
            }
            // Ceramic gets the largest gloss factor used in this file.
            shade(path, face, bounds, 1.6);
            break;
        }
        }
    }

    // The panel material of the sides (0..5).
    void fillPanel(const QPainterPath& path, Face face, const QRectF& bounds)
    {
        // Materials 0..2 are steels from light to dark with decreasing gloss; 3..5 go to stones
        // 1..3 through the subtraction below.
        switch (panelMaterial()) {
        case 0: fillSteel(path, QColor(0xb4, 0xb8, 0xbc), face, bounds); shade(path, face, bounds, 0.9); break;
        case 1: fillSteel(path, QColor(0x7a, 0x7e, 0x83), face, bounds); shade(path, face, bounds, 0.7); break;
        case 2: fillSteel(path, QColor(0x2a, 0x2b, 0x2e), face, bounds); shade(path, face, bounds, 0.6); break;
        // panelMaterial() - 2 turns 3, 4 and 5 into granite 1, serpentino 2 and ceramic 3.
        default: fillStone(path, panelMaterial() - 2, face, bounds); break;
        }
    }

    // Tile joints of the ceramic panels.
    void ceramicJoints(const QRectF& r, bool side)
    {
        // Only the ceramic panel (material 5) has joints; every other material returns here.
        if (panelMaterial() != 5)
            return;
        p.save();
        p.setPen(QPen(QColor(0xb8, 0xb6, 0xae), 1.6));
        // Puts a joint every 150 px from the panel top, stopping 40 px short of the bottom. On
        // Kolda's 586 px high front, the joints fall 150, 300 and 450 px down. On a side, the line
        // follows Depth so it recedes with the face.
        for (double y = r.top() + 150; y < r.bottom() - 40; y += 150) {
            if (side)
                p.drawLine(QPointF(r.left(), y), QPointF(r.left() + Depth.x(), y + Depth.y()));
            else
                p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
        }
        p.restore();
    }

    void fillBody(const QPainterPath& path, Face face, const QRectF& bounds)
    {
        fillSteel(path, body, face, bounds);
        shade(path, face, bounds, 0.25);
    }

    // --- scene -------------------------------------------------------------

    void background()
    {
        // Wall gradient from the top down to the horizon, then floor from the horizon to the
        // bottom edge.
        QLinearGradient g(0, 0, 0, CanvasH);
        g.setColorAt(0, QColor(0xf7, 0xf6, 0xf3));
        // Two stops 1.5 % apart make a sharp but antialiased step from wall to floor at HorizonY.
        g.setColorAt(HorizonY / CanvasH - 0.015, QColor(0xe6, 0xe4, 0xdf));
        g.setColorAt(HorizonY / CanvasH, QColor(0xd6, 0xd3, 0xcd));
        g.setColorAt(1, QColor(0xee, 0xec, 0xe7));
        p.fillRect(QRectF(0, 0, CanvasW, CanvasH), g);
        // A white pool of light on the wall. The fill rectangle cuts it off 20 px below the
        // horizon.
        QRadialGradient spot(QPointF(CanvasW / 2, 520), 520);
        spot.setColorAt(0, QColor(255, 255, 255, 150));
        spot.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, 0, CanvasW, HorizonY + 20), spot);
    }

    // A soft elliptic shadow on the floor, darkest at its centre.
    void shadow(QPointF c, double rx, double ry, int core, int mid)
    {
        // Built in unit coordinates. The translate and scale below stretch the unit circle into an
        // rx by ry ellipse, which a circular radial gradient cannot give by itself.
        QRadialGradient g(QPointF(0, 0), 1);
        g.setColorAt(0, QColor(0, 0, 0, core));
        g.setColorAt(0.65, QColor(0, 0, 0, mid));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.save();
        p.translate(c);
        p.scale(rx, ry);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 1, 1);
        p.restore();
    }

    void floorShadow()
    {
        // Centres the shadow under the middle of the footprint: half the front width plus half of
        // Depth to the right, and half of Depth.y() above FloorY, i.e. 1120 - 28 + 4 = 1096.
        const QPointF c(x0 + (geo.width + Depth.x()) / 2, FloorY + Depth.y() / 2 + 4);
        const double rx = (geo.width + Depth.x()) / 2 + 90;
        shadow(c, rx, 78, 110, 45);
        // Drawn over the wide shadow, so the two alphas add up directly under the stove.
        shadow(c, rx - 70, 40, 150, 60); // contact shadow under the footprint
    }

    // Paints the side and top first and the front last, so the front covers the seams where the
    // faces meet.
    void box(const QRectF& f, const QColor& c, QPointF d = Depth)
    {
        const QPolygonF s = sideFace(f, d), t = topFace(f, d);
        fillSteel(pathOf(s), c, Face::Side, s.boundingRect());
        fillSteel(pathOf(t), c, Face::Top, t.boundingRect());
        fillSteel(pathOf(f), c, Face::Front, f);
        shade(pathOf(f), Face::Front, f, 0.2);
    }

    void base()
    {
        // Which support is drawn depends only on the body model. Kolda, Zelta and any other index
        // use the recessed plinth.
        switch (sel.body) {
        case Tessa: {
            const QColor foot = body.darker(140);
            auto leg = [&](double x, QPointF off) {
                QRectF r(x + off.x(), yBottom + off.y(), 26, geo.baseH);
                QLinearGradient g(r.topLeft(), r.topRight());
                g.setColorAt(0, foot.lighter(150));
                g.setColorAt(0.4, foot);
                g.setColorAt(1, foot.darker(160));
                p.fillRect(r, g);
            };
            // The back legs are shifted by 85 % of Depth and painted first, so the front pair
            // overlaps them.
            const QPointF back = Depth * 0.85;
            leg(x0 + 20, back);
            leg(x0 + geo.width - 46, back);
            leg(x0 + 20, {});
            leg(x0 + geo.width - 46, {});
            break;
        }
        case Orvo: {
            // The pedestal's centre is the footprint's centre: mid-front plus half the depth to
            // the right. floorC is half the depth above FloorY, 1120 - 28 = 1092.
            const double cx = x0 + geo.width / 2 + Depth.x() / 2;
            const double floorC = FloorY + Depth.y() / 2;
            const double discT = 22, discRx = 160, discRy = 40;
            const QColor c = body.darker(115);
            // disc
            QRectF bottomE(cx - discRx, floorC - discRy, 2 * discRx, 2 * discRy);
            // Outline of the disc's visible rim: down the left side, along the lower half of the
            // floor ellipse, then up the right side.
            QPainterPath disc;
            disc.moveTo(cx - discRx, floorC - discT);
            disc.lineTo(cx - discRx, floorC);
            // Starts at 180° and sweeps 180° counter-clockwise, which on screen is the lower, near
            // half of the ellipse.
            disc.arcTo(bottomE, 180, 180);
            disc.lineTo(cx + discRx, floorC - discT);
            disc.closeSubpath();
            QLinearGradient dg(cx - discRx, 0, cx + discRx, 0);
            dg.setColorAt(0, c.lighter(130));
            dg.setColorAt(0.5, c);
            dg.setColorAt(1, c.darker(150));
            p.fillPath(disc, dg);
            QRadialGradient tg(QPointF(cx - 40, floorC - discT - 10), discRx);
            tg.setColorAt(0, c.lighter(170));
            tg.setColorAt(1, c.lighter(115));
            p.setPen(Qt::NoPen);
            p.setBrush(tg);
            // The upper face is the same ellipse raised by the disc's thickness, and it covers the
            // rim's top edge.
            p.drawEllipse(bottomE.translated(0, -discT));
            // column
            const double colW = 118;
            // The column runs from 28 px above yBottom, under the body's middle depth, down to the
            // top of the disc. For Orvo that is from 870 - 28 = 842 to 1092 - 22 = 1070, a height
            // of 228 px.
            QRectF col(cx - colW / 2, yBottom + Depth.y() / 2, colW, floorC - discT - yBottom - Depth.y() / 2);
            QLinearGradient cg(col.topLeft(), col.topRight());
            cg.setColorAt(0, c.darker(110));
            cg.setColorAt(0.3, c.lighter(160));
            cg.setColorAt(0.55, c);
            cg.setColorAt(1, c.darker(190));
            p.fillRect(col, cg);
            p.setBrush(cg);
            p.drawEllipse(QRectF(col.left(), col.bottom() - 14, colW, 28));
            // pivot ring under the body
            QRectF ring(col.left() - 10, col.top() + 8, colW + 20, 22);
            // A polished metal ring, brightest at 30 % of its width, like the column.
            QLinearGradient rg(ring.topLeft(), ring.topRight());
            rg.setColorAt(0, QColor(0x8a, 0x8c, 0x90));
            rg.setColorAt(0.3, QColor(0xee, 0xef, 0xf1));
            rg.setColorAt(1, QColor(0x45, 0x46, 0x49));
            p.fillRect(ring, rg);
            p.setBrush(rg);
            p.drawEllipse(QRectF(ring.left(), ring.bottom() - 8, ring.width(), 16));
            break;
        }
        case Hodra: {
            // The plinth is 14 px lower than baseH, which leaves a gap under the body for the
            // turntable. For Hodra it is 82 - 14 = 68 px high, from 1052 down to FloorY.
            const double plinthH = geo.baseH - 14;
            QRectF pl(x0 - 16, FloorY - plinthH, geo.width + 32, plinthH);
            box(pl, body.darker(125), Depth * 1.02);
            // the turntable in the gap between plinth and body
            const QRectF tt(x0 + 24, yBottom, geo.width - 48, pl.top() - yBottom + 2);
            // The turntable fills that gap plus 2 px that overlap the plinth, so no floor shows
            // between them. It recedes only 80 % of Depth, so it sits inside the plinth's top.
            box(tt, QColor(0x16, 0x16, 0x17), Depth * 0.8);
            QLinearGradient rg(tt.topLeft(), tt.topRight());
            rg.setColorAt(0, QColor(0x70, 0x72, 0x76));
            rg.setColorAt(0.35, QColor(0xe4, 0xe5, 0xe8));
            rg.setColorAt(1, QColor(0x3a, 0x3b, 0x3e));
            p.fillRect(QRectF(tt.left(), tt.bottom() - 5, tt.width(), 3), rg);
            break;
        }
        default: {
            // a recessed plinth in shadow
            QRectF r(x0 + 16, yBottom, geo.width - 32, geo.baseH);
            // Dark from top to bottom so the plinth reads as lying in the body's shadow; it is
            // inset 16 px on each side.
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, QColor(0x0c, 0x0c, 0x0d));
            g.setColorAt(1, QColor(0x26, 0x26, 0x28));
            p.fillRect(r, g);
            const QPolygonF s = sideFace(r);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x14, 0x14, 0x15));
            p.drawPolygon(s);
            break;
        }
        }
    }

    void bodyShell()
    {
        // right side panel
        const QPolygonF s = sideFace(front);
        // The side panel spans the body's full height, from yTop to yBottom, and is painted before
        // the front pieces.
        fillPanel(pathOf(s), Face::Side, s.boundingRect());
        // Only the rectangle's left edge, top and bottom are used; the joint lines themselves run
        // along Depth.
        ceramicJoints(QRectF(front.right(), front.top(), Depth.x(), front.height()), true);
        // cast-iron front between the panels
        fillBody(pathOf(center), Face::Front, center);
        // panel edges on the front
        const QRectF left(front.left(), front.top(), StripW, front.height());
        // The right strip starts where center ends, so the three front pieces exactly tile front.
        const QRectF right(center.right(), front.top(), StripW, front.height());
        for (const QRectF& r : {left, right}) {
            fillPanel(pathOf(r), Face::Front, r);
            ceramicJoints(r, false);
        }
        // the panels stand proud of the front: a soft shadow on the iron
        for (int k = 0; k < 2; ++k) {
            // A 14 px shadow strip on the left edge of the iron and an 8 px one on the right, each
            // darkest against its panel.
            QRectF sh = k == 0 ? QRectF(center.left(), center.top(), 14, center.height())
                               : QRectF(center.right() - 8, center.top(), 8, center.height());
            QLinearGradient g(sh.topLeft(), sh.topRight());
            g.setColorAt(k == 0 ? 0 : 1, QColor(0, 0, 0, 120));
            g.setColorAt(k == 0 ? 1 : 0, QColor(0, 0, 0, 0));
            p.fillRect(sh, g);
        }
        // edge highlight where front meets side
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
        // Drawn last in the shell, so the highlight stays on top of both the panel and the iron.
        p.drawLine(front.topRight(), front.bottomRight());
    }

    void groove(double y)
    {
        p.setPen(QPen(QColor(0, 0, 0, 150), 2));
        p.drawLine(QPointF(center.left() + 2, y), QPointF(center.right() - 2, y));
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawLine(QPointF(center.left() + 2, y + 2), QPointF(center.right() - 2, y + 2));
    }

    void bevel(const QRectF& r, int light = 55, int dark = 110)
    {
        // Light falls from the top left: the top and left edges are lit, and the bottom and right
        // edges are in shadow. Callers swap light and dark to turn a raised edge into a recessed
        // one.
        p.setPen(QPen(QColor(255, 255, 255, light), 2));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QPen(QColor(0, 0, 0, dark), 2));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

    // Takes its own painter so it can draw into the downscaled layers of fire(). The tip leans to
    // the right of cx by 12 % of the width.
    void flame(QPainter& q, double cx, double base, double w, double h, const QColor& core, const QColor& edge)
    {
        QPainterPath f;
        f.moveTo(cx - w / 2, base);
        f.cubicTo(cx - w * 0.7, base - h * 0.45, cx - w * 0.05, base - h * 0.6, cx + w * 0.12, base - h);
        f.cubicTo(cx + w * 0.2, base - h * 0.62, cx + w * 0.75, base - h * 0.4, cx + w / 2, base);
        f.closeSubpath();
        // The core colour sits at the base, the edge colour at 45 %, and the tip is transparent,
        // so the flame fades out upward.
        QLinearGradient g(cx, base, cx, base - h);
        g.setColorAt(0, core);
        g.setColorAt(0.45, edge);
        g.setColorAt(1, withAlpha(edge, 0));
        q.fillPath(f, g);
    }

    void log(const QRectF& r, double angle)
    {
        p.save();
        // Rotates around the log's centre and then draws the log centred on the origin, so angle
        // tilts it in place.
        p.translate(r.center());
        p.rotate(angle);
        QRectF l(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        // Orange along the top, as if lit by the fire, and dark toward the bottom.
        QLinearGradient g(l.topLeft(), l.bottomLeft());
        g.setColorAt(0, QColor(0xff, 0x8a, 0x2a));
        g.setColorAt(0.25, QColor(0x5a, 0x24, 0x0c));
        g.setColorAt(1, QColor(0x1a, 0x0c, 0x06));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(l, r.height() / 2, r.height() / 2);
        p.restore();
    }

    void fire(const QRectF& r)
    {
        p.save();
        // Everything in the firebox is clipped to the glass rectangle. The matching restore also
        // undoes the clip and any composition changes.
        p.setClipRect(r);
        QLinearGradient bg(r.topLeft(), r.bottomLeft());
        bg.setColorAt(0, QColor(0x16, 0x0c, 0x08));
        bg.setColorAt(1, QColor(0x42, 0x1a, 0x08));
        p.fillRect(r, bg);
        // fire-brick lining
        p.setPen(QPen(QColor(0x00, 0x00, 0x00, 90), 1.5));
        // Brick joints at each third of the height, plus one down the middle.
        for (double y = r.top() + r.height() / 3; y < r.bottom(); y += r.height() / 3)
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        // The glow is centred near the bottom, where the embers lie, and reaches 80 % of the
        // width.
        QRadialGradient glow(QPointF(r.center().x(), r.bottom() - r.height() * 0.18), r.width() * 0.8);
        glow.setColorAt(0, QColor(0xff, 0xa8, 0x38, 230));
        glow.setColorAt(0.45, QColor(0xd8, 0x50, 0x10, 110));
        glow.setColorAt(1, QColor(0x80, 0x20, 0x00, 0));
        p.fillRect(r, glow);
        const double base = r.bottom() - r.height() * 0.17;
        const double w = r.width();
        // A local generator restarted with a fixed seed on each call. The embers and both flame
        // layers draw from it in that order, so changing any count shifts everything after it.
        QRandomGenerator fr(4242);
        // glowing bed of embers under the logs
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 34; ++i) {
            // Embers spread across the width, 8 px in from each side, and over the lowest 8 % of
            // the height.
            const double ex = r.left() + 8 + fr.bounded(int(w - 16));
            const double ey = r.bottom() - 5 - fr.bounded(int(r.height() * 0.08));
            p.setBrush(QColor(0xff, 0x70 + fr.bounded(0x60), 0x18, 170));
            p.drawEllipse(QPointF(ex, ey), 1.8, 1.4);
        }
        // Flames drawn small and enlarged, which blurs them: wide tongues very
        // soft, bright cores a little sharper.
        auto softLayer = [&](double k, auto&& paint) {
            // An image k times the glass size, plus one pixel so truncation never cuts the edge.
            // It is painted at that scale and stretched back to r, and the SmoothPixmapTransform
            // hint from render makes the stretch blur it. At k = 0.2, a 236 px wide glass becomes
            // a 48 px layer, five times coarser.
            QImage soft((r.size() * k).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
            soft.fill(Qt::transparent);
            QPainter sp(&soft);
            sp.setRenderHint(QPainter::Antialiasing);
            sp.scale(k, k);
            sp.translate(-r.topLeft());
            paint(sp);
            sp.end();
            // Screen mode only lightens, so the flames add light over the dark firebox and never
            // darken it.
            p.setCompositionMode(QPainter::CompositionMode_Screen);
            p.drawImage(r, soft);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        };
        // Nine wide, soft tongues that end up behind the logs.
        softLayer(0.2, [&](QPainter& q) {
            for (int i = 0; i < 9; ++i) {
                const double fx = r.left() + w * (0.12 + 0.76 * fr.generateDouble());
                // A tongue's height shrinks toward the sides. A tongue at 0.12 of the width lies
                // 0.38 w from the centre and keeps 1 - 0.38 = 0.62 of its random height.
                const double fh = r.height() * (0.3 + 0.45 * fr.generateDouble()) * (1.0 - std::abs(fx - r.center().x()) / w);
                flame(q, fx, base + 6, w * (0.18 + 0.12 * fr.generateDouble()), fh, QColor(0xff, 0x8c, 0x24, 220),
                      QColor(0xd8, 0x3c, 0x06, 150));
            }
        });
        // Two crossed logs between the two flame layers: the wide tongues stay behind them and the
        // bright cores show in front.
        log(QRectF(r.left() + w * 0.1, base - 6, w * 0.62, 28), -6);
        log(QRectF(r.left() + w * 0.3, base + 8, w * 0.6, 28), 7);
        // Five sharper, brighter cores at half resolution, kept to the middle half of the width.
        softLayer(0.5, [&](QPainter& q) {
            for (int i = 0; i < 5; ++i) {
                const double fx = r.left() + w * (0.25 + 0.5 * fr.generateDouble());
                const double fh = r.height() * (0.16 + 0.26 * fr.generateDouble());
                flame(q, fx, base + 4, w * (0.1 + 0.07 * fr.generateDouble()), fh, QColor(0xff, 0xf2, 0xb8, 230),
                      QColor(0xff, 0xaa, 0x30, 140));
            }
        });
        p.restore();
    }

    void reflection(const QRectF& r, int strength)
    {
        // The band leans down to the left and lies mostly outside r; the clip keeps only a
        // diagonal streak across the glass's upper left.
        p.save();
        p.setClipRect(r);
        QPainterPath band;
        band.moveTo(r.left() + r.width() * 0.05, r.top());
        band.lineTo(r.left() + r.width() * 0.42, r.top());
        band.lineTo(r.left() - r.width() * 0.25, r.bottom());
        band.lineTo(r.left() - r.width() * 0.6, r.bottom());
        band.closeSubpath();
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, strength));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillPath(band, g);
        p.restore();
    }

    // Black screen print along the edges of a glass, fading in a halftone.
    void screenPrint(const QRectF& r, double band)
    {
        QPainterPath frame;
        frame.addRect(r);
        QPainterPath hole;
        // A border band wide on each side is fully black, with inner corners rounded to radius 12.
        hole.addRoundedRect(r.adjusted(band, band, -band, -band), 12, 12);
        const QColor ink(0x08, 0x08, 0x09);
        p.fillPath(frame.subtracted(hole), ink);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const QRectF in = r.adjusted(band, band, -band, -band);
        // Two rows of dots inside the black border. The first row is 5 px in with radius 2.6 and
        // the second 13 px in with radius 1.5, both on an 8 px pitch starting 16 px from each
        // corner, so the ink thins out toward the clear glass.
        for (int row = 0; row < 2; ++row) {
            const double d = 5 + row * 8;
            const double rad = 2.6 - row * 1.1;
            for (double x = in.left() + 16; x <= in.right() - 16; x += 8) {
                p.drawEllipse(QPointF(x, in.top() + d), rad, rad);
                p.drawEllipse(QPointF(x, in.bottom() - d), rad, rad);
            }
            for (double y = in.top() + 16; y <= in.bottom() - 16; y += 8) {
                p.drawEllipse(QPointF(in.left() + d, y), rad, rad);
                p.drawEllipse(QPointF(in.right() - d, y), rad, rad);
            }
        }
    }

    void handle(const QRectF& r)
    {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(0x6a, 0x6c, 0x70));
        g.setColorAt(0.35, QColor(0xf2, 0xf3, 0xf5));
        g.setColorAt(1, QColor(0x30, 0x31, 0x34));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 80));
        // A dark copy offset by (3, 4) under the bar gives a drop shadow. A corner radius of half
        // the width makes both shapes round-ended.
        p.drawRoundedRect(r.translated(3, 4), r.width() / 2, r.width() / 2);
        p.setBrush(g);
        p.drawRoundedRect(r, r.width() / 2, r.width() / 2);
    }

    void fireDoor()
    {
        // The firebox section sits just below the accumulator (accH is 0 for every model but Zelta
        // in the geometry table) and ends where the log store begins, at yBottom - logH.
        const double top = yTop + geo.accH;
        const QRectF sect(center.left(), top, center.width(), geo.fireH);
        const QRectF door = sect.adjusted(18, 22, -18, -18);
        // doorGlass 0 selects the screen-printed glass; any other value gives an iron door with a
        // smaller, framed window.
        const bool printed = sel.doorGlass == 0;
        // recess around the door
        p.fillRect(door.adjusted(-3, -3, 3, 3), QColor(0, 0, 0, 120));
        fillBody(pathOf(door), Face::Front, door);
        bevel(door);
        // The printed glass starts 8 px inside the door's edge, and the plain window 30 px inside
        // it. On Kolda's 252 px door that makes the glass 236 px or 192 px wide.
        const QRectF glass = printed ? door.adjusted(8, 8, -8, -8) : door.adjusted(30, 30, -30, -30);
        if (!printed)
            bevel(glass.adjusted(-4, -4, 4, 4), 90, 40);
        // The fire is painted first and the print and reflection over it, so the black border and
        // the shine sit in front of the flames.
        fire(glass);
        if (printed)
            screenPrint(glass, 30);
        reflection(glass, printed ? 70 : 55);
        // The handle sits at the door's right, over the middle 36 % of its height.
        handle(QRectF(door.right() - 16, door.top() + door.height() * 0.32, 11, door.height() * 0.36));
    }

    void logEnds(const QRectF& r)
    {
        const double rad = 25;
        p.setPen(Qt::NoPen);
        int row = 0;
        // Rows are laid from the bottom up, 1.7 radii apart, and odd rows shift by one radius so
        // the logs stagger like a stack. Each log is 2.05 radii from the next.
        for (double y = r.bottom() - rad; y > r.top() + rad * 0.6; y -= rad * 1.7, ++row) {
            const double shift = (row % 2) * rad;
            for (double x = r.left() + rad + shift; x < r.right() - rad * 0.6; x += rad * 2.05) {
                // Each log varies in radius (80-100 % of 25 px) and position (±3 px), all taken
                // from the Scene's generator.
                const double rr = rad * (0.8 + 0.2 * rng.generateDouble());
                const QPointF c(x + rng.bounded(6.0) - 3, y + rng.bounded(6.0) - 3);
                // Bark first, then the lighter end grain 4 px inside it, a growth ring at half the
                // radius, and one crack.
                p.setBrush(QColor(0x3a + rng.bounded(0x14), 0x26, 0x18));
                p.drawEllipse(c, rr, rr);
                QRadialGradient g(c - QPointF(3, 3), rr);
                g.setColorAt(0, QColor(0xe6, 0xc3, 0x8e));
                g.setColorAt(0.75, QColor(0xb8, 0x8a, 0x55));
                g.setColorAt(1, QColor(0x7a, 0x52, 0x2c));
                p.setBrush(g);
                p.drawEllipse(c, rr - 4, rr - 4);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(0x8a, 0x62, 0x38, 120), 1));
                p.drawEllipse(c, rr * 0.5, rr * 0.5);
                p.drawLine(c, c + QPointF(rr * 0.7, rr * (0.3 - 0.6 * rng.generateDouble())));
                p.setPen(Qt::NoPen);
            }
        }
    }

    void logStore()
    {
        // Orvo has no log store (logH 0), so it draws nothing here.
        if (geo.logH <= 0)
            return;
        const QRectF sect(center.left(), yBottom - geo.logH, center.width(), geo.logH);
        // The groove marks the seam between the firebox and the log store.
        groove(sect.top());
        const QRectF door = sect.adjusted(18, 18, -18, -14);
        // doorLogs picks the front: 0 is an iron door, 1 is screen-printed glass, and anything
        // else is an open niche.
        switch (sel.doorLogs) {
        case 0: // steel
            p.fillRect(door.adjusted(-3, -3, 3, 3), QColor(0, 0, 0, 120));
            fillBody(pathOf(door), Face::Front, door);
            bevel(door);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 170));
            // A dark slot with a light lip below it forms the door's grip.
            p.drawRoundedRect(QRectF(door.center().x() - 60, door.top() + 12, 120, 10), 5, 5);
            p.setBrush(QColor(255, 255, 255, 50));
            p.drawRect(QRectF(door.center().x() - 58, door.top() + 22, 116, 1.5));
            break;
        case 1: { // screen-printed glass
            p.fillRect(door.adjusted(-3, -3, 3, 3), QColor(0, 0, 0, 140));
            QLinearGradient g(door.topLeft(), door.bottomLeft());
            g.setColorAt(0, QColor(0x1c, 0x1e, 0x20));
            g.setColorAt(1, QColor(0x0c, 0x0d, 0x0e));
            p.fillRect(door, g);
            p.save();
            p.setClipRect(door);
            // The logs inside show only faintly through the tinted glass. The restore below resets
            // both opacity and clip before the print is drawn.
            p.setOpacity(0.45);
            logEnds(door.adjusted(16, 18, -16, -4));
            p.restore();
            screenPrint(door, 16);
            reflection(door, 80);
            handle(QRectF(door.right() - 16, door.top() + 18, 10, door.height() - 36));
            break;
        }
        default: { // open niche with logs
            QLinearGradient g(door.topLeft(), door.bottomLeft());
            g.setColorAt(0, QColor(0x08, 0x08, 0x09));
            g.setColorAt(1, QColor(0x24, 0x24, 0x26));
            p.fillRect(door, g);
            p.save();
            p.setClipRect(door);
            logEnds(door.adjusted(8, 14, -8, -2));
            // Shade under the niche's upper edge gives it depth.
            QLinearGradient top(door.topLeft(), door.topLeft() + QPointF(0, 30));
            top.setColorAt(0, QColor(0, 0, 0, 190));
            top.setColorAt(1, QColor(0, 0, 0, 0));
            p.fillRect(door, top);
            p.restore();
            break;
        }
        }
    }

    void accumulator()
    {
        // Only Zelta has an accumulator in the geometry table; the other models return here.
        if (geo.accH <= 0)
            return;
        // The block is inset 14 px at the sides and 16 px from the top, and ends 6 px above the
        // groove at its lower edge.
        const QRectF block(center.left() + 14, yTop + 16, center.width() - 28, geo.accH - 22);
        // With the glass log-store door, the block's front panel is screen-printed glass too.
        const bool glass = sel.body == Zelta && sel.doorLogs == 1;
        // The glass front reuses the log-store door's dark gradient, so both glass panels match.
        if (glass) {
            p.fillRect(block.adjusted(-3, -3, 3, 3), QColor(0, 0, 0, 140));
            QLinearGradient g(block.topLeft(), block.bottomLeft());
            g.setColorAt(0, QColor(0x1c, 0x1e, 0x20));
            g.setColorAt(1, QColor(0x0c, 0x0d, 0x0e));
            p.fillRect(block, g);
        } else {
            p.fillRect(block.adjusted(-3, -3, 3, 3), QColor(0, 0, 0, 100));
            fillBody(pathOf(block), Face::Front, block);
            bevel(block);
        }
        // the ribs of the heat-storing block, seen through the glass when there is one
        p.save();
        // Under glass the ribs are drawn at 35 % opacity; the restore resets this before the print
        // is drawn.
        if (glass)
            p.setOpacity(0.35);
        const int ribs = 6;
        for (int i = 1; i <= ribs; ++i) {
            // Six ribs spread evenly: rib i sits i/7 of the way down the block.
            const double y = block.top() + block.height() * i / (ribs + 1);
            p.setPen(QPen(QColor(0, 0, 0, 170), 5));
            p.drawLine(QPointF(block.left() + 22, y), QPointF(block.right() - 22, y));
            p.setPen(QPen(QColor(255, 255, 255, 45), 1.5));
            p.drawLine(QPointF(block.left() + 22, y + 3.5), QPointF(block.right() - 22, y + 3.5));
        }
        p.restore();
        if (glass) {
            screenPrint(block, 16);
            reflection(block, 80);
        }
        // The groove under the block separates it from the firebox.
        groove(yTop + geo.accH);
    }

    // A stone slab seen from the front, its right edge and its top.
    void slab(const QRectF& f, QPointF d, int stone)
    {
        // Side and top are painted before the front, as in box(), followed by two light lines
        // along the front's top and the receding top-right edge.
        const QPolygonF tf = topFace(f, d), sf = sideFace(f, d);
        fillStone(pathOf(sf), stone, Face::Side, sf.boundingRect());
        fillStone(pathOf(tf), stone, Face::Top, tf.boundingRect());
        fillStone(pathOf(f), stone, Face::Front, f);
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
        p.drawLine(f.topLeft(), f.topRight());
        p.drawLine(f.topRight(), f.topRight() + d);
    }

    // The top plate (stone slab) or the iron cap; returns the height of its top surface.
    double top()
    {
        // sel.plate is clamped to 0..3: 0 is the iron cap, and 1..3 are a stone slab of that stone
        // number.
        const int stone = std::clamp<int>(sel.plate, 0, 3);
        if (stone == 0) {
            // A 14 px iron cap, flush with the body and sitting on yTop.
            const QRectF cap(x0, yTop - 14, geo.width, 14);
            const QPolygonF t = topFace(cap), s = sideFace(cap);
            fillSteel(pathOf(t), body, Face::Top, t.boundingRect());
            fillSteel(pathOf(s), body, Face::Side, s.boundingRect());
            fillSteel(pathOf(cap), body, Face::Front, cap);
            bevel(cap, 70, 90);
            return cap.top();
        }
        const double t = 30, o = 10;
        // The stone slab is 30 px thick and overhangs the body by 10 px on each side. Its depth of
        // 1.06 times Depth reaches a little past the side panel.
        const QRectF plate(x0 - o, yTop - t, geo.width + 2 * o, t);
        slab(plate, Depth * 1.06, stone);
        // shadow of the overhang on the panels
        QLinearGradient g(0, yTop, 0, yTop + 16);
        // The slab casts its shadow on the 16 px of the body just below it.
        g.setColorAt(0, QColor(0, 0, 0, 110));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(x0, yTop, geo.width, 16), g);
        return plate.top();
    }

    void flue(double surface)
    {
        const double r = 54;
        // The flue stands at mid-front plus 60 % of Depth to the right. Its foot cy is 60 % of
        // Depth above the top surface, i.e. surface - 33.6, so it rises from within the top face.
        const double cx = x0 + geo.width / 2 + Depth.x() * 0.6;
        const double cy = surface + Depth.y() * 0.6;
        const QColor c(0x26, 0x26, 0x28);
        // The pipe starts 4 px above the canvas, so no top edge is visible.
        QRectF pipe(cx - r, -4, 2 * r, cy + 4);
        QLinearGradient g(pipe.topLeft(), pipe.topRight());
        g.setColorAt(0, c.darker(130));
        g.setColorAt(0.28, c.lighter(230));
        g.setColorAt(0.5, c);
        g.setColorAt(1, c.darker(200));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        // A soft shadow ellipse around the pipe's foot, drawn first so the pipe and collar cover
        // it.
        p.drawEllipse(QPointF(cx + 10, cy + 4), r + 16, 16);
        p.fillRect(pipe, g);
        // collar
        QRectF collar(cx - r - 6, cy - 26, 2 * (r + 6), 26);
        // The collar is 6 px wider than the pipe on each side and 26 px high above its foot, with
        // an elliptic lower rim.
        QLinearGradient cg(collar.topLeft(), collar.topRight());
        cg.setColorAt(0, c.darker(110));
        cg.setColorAt(0.3, c.lighter(260));
        cg.setColorAt(1, c.darker(190));
        p.fillRect(collar, cg);
        p.setBrush(cg);
        p.drawEllipse(QRectF(collar.left(), collar.bottom() - 9, collar.width(), 18));
        // a joint of the pipe
        p.fillRect(QRectF(pipe.left(), cy * 0.42, pipe.width(), 3), QColor(0, 0, 0, 90));
    }

    // Tessa's warming-tablet support, with or without its stone tablet.
    void tablet(double surface)
    {
        // Tessa always gets the support; any other model gets it only when sel.tablet is non-zero.
        if (sel.body != Tessa && sel.tablet == 0)
            return;
        const double legH = 60;
        // The board floats legH (60 px) above the top surface, is 24 px thick and is inset 34 px
        // on each side.
        const QRectF board(x0 + 34, surface - legH - 24, geo.width - 68, 24);
        const QPointF d = Depth * 0.52;
        const QColor legC = body.darker(110);
        // Each leg stands with its foot at the given point; shadeAlpha darkens the back pair.
        auto leg = [&](QPointF at, int shadeAlpha) {
            QRectF r(at.x(), at.y() - legH, 12, legH);
            QLinearGradient g(r.topLeft(), r.topRight());
            g.setColorAt(0, legC.lighter(160));
            g.setColorAt(1, legC.darker(150));
            p.fillRect(r, g);
            p.fillRect(r, QColor(0, 0, 0, shadeAlpha));
        };
        // The back legs, shifted by 80 % of the board's depth, are drawn first so the front legs
        // overlap them.
        leg(QPointF(board.left() + 14, surface) + d * 0.8, 60);
        leg(QPointF(board.right() - 26, surface) + d * 0.8, 60);
        leg(QPointF(board.left() + 14, surface), 0);
        leg(QPointF(board.right() - 26, surface), 0);
        // 0 keeps the bare support; 1..3 lay a slab of that stone on it.
        const int stone = std::clamp<int>(sel.tablet, 0, 3);
        if (stone == 0) {
            // the empty frame of the support
            const QRectF bar(board.left(), board.bottom() - 8, board.width(), 8);
            // The frame is the outline of the bar's top face, then three cross bars at each
            // quarter, then the bar's front painted over them.
            const QPolygonF tf = topFace(bar, d);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(legC.lighter(140), 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.drawPolygon(tf);
            p.setPen(QPen(legC.lighter(120), 3));
            for (int i = 1; i < 4; ++i) {
                const double fx = bar.left() + bar.width() * i / 4;
                p.drawLine(QPointF(fx, bar.top()), QPointF(fx, bar.top()) + d);
            }
            fillSteel(pathOf(bar), legC, Face::Front, bar);
            bevel(bar, 80, 80);
            return;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        // A 1 px high face along the surface gives a faint shadow of the tablet on the top.
        p.drawPolygon(topFace(QRectF(board.left() + 6, surface - 2, board.width(), 1), d));
        slab(board, d, stone);
    }

    void vignette()
    {
        // Darkens only beyond 55 % of a radius of 0.75 canvas heights, reaching at most alpha 40
        // in the corners.
        QRadialGradient g(QPointF(CanvasW / 2, CanvasH * 0.55), CanvasH * 0.75);
        g.setColorAt(0.55, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 40));
        p.fillRect(QRectF(0, 0, CanvasW, CanvasH), g);
    }

    void draw()
    {
        // Back to front: each call paints over what came before, so reordering changes what
        // overlaps what.
        background();
        floorShadow();
        base();
        bodyShell();
        accumulator();
        fireDoor();
        logStore();
        // top() must run before flue and tablet, because both stand on the surface height it
        // returns.
        const double surface = top();
        flue(surface);
        tablet(surface);
        vignette();
    }
};

static QImage texture(const QColor& ground)
{
    // An opaque 560 x 1100 tile; fillTexture's brush repeats it on larger faces.
    QImage t(560, 1100, QImage::Format_RGB32);
    t.fill(ground);
    return t;
}

StoveArt::StoveArt()
{
    // One fixed-seed generator serves both stones, granite first, so changing the granite loop
    // also changes the serpentino.
    QRandomGenerator rng(7151);

    // Black granite: dark ground with grey and a few white grains.
    m_granite = texture(QColor(0x1e, 0x1e, 0x21));
    {
        QPainter p(&m_granite);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // 4800 grains, each a tiny ellipse.
        for (int i = 0; i < 4800; ++i) {
            const double x = rng.bounded(560.0), y = rng.bounded(1100.0);
            const int kind = rng.bounded(100);
            int v;
            // kind 0..59 gives dark grey grains (60 %), 60..91 mid grey (32 %) and the rest a pale
            // grain (8 %). Blue is set 4 higher for a cool cast.
            if (kind < 60)
                v = 0x34 + rng.bounded(0x20);
            else if (kind < 92)
                v = 0x6a + rng.bounded(0x30);
            else
                v = 0xc8;
            p.setBrush(QColor(v, v, v + 4));
            const double r = 0.6 + rng.bounded(1.1);
            // Radius 0.6 to 1.7 px, with a height of 60 to 120 % of it.
            p.drawEllipse(QPointF(x, y), r, r * (0.6 + rng.bounded(0.6)));
        }
    }

    // Serpentino: green-grey mottled ground with pale and dark veins.
    m_serpentino = texture(QColor(0x62, 0x72, 0x66));
    {
        QPainter p(&m_serpentino);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // 260 soft blotches, light or dark with even odds, each fading to transparent at its edge.
        for (int i = 0; i < 260; ++i) {
            const QPointF c(rng.bounded(560.0), rng.bounded(1100.0));
            const double r = 30 + rng.bounded(90.0);
            const bool light = rng.bounded(2) == 0;
            QRadialGradient g(c, r);
            g.setColorAt(0, light ? QColor(0x8c, 0x9c, 0x8c, 70) : QColor(0x3c, 0x4a, 0x40, 80));
            g.setColorAt(1, QColor(0, 0, 0, 0));
            p.setBrush(g);
            p.drawEllipse(c, r, r);
        }
        for (int i = 0; i < 34; ++i) {
            // Two of every three veins are pale: 22 of the 34, and the other 12 are dark.
            const bool pale = i % 3 != 0;
            QPainterPath v;
            // Veins start up to 70 px left of the tile, so some also enter from its left edge.
            QPointF a(rng.bounded(700.0) - 70, rng.bounded(1100.0));
            v.moveTo(a);
            for (int k = 0; k < 4; ++k) {
                // Four cubic segments, each stepping 60 to 140 px right and anywhere from 40 px up
                // to 80 px down.
                const QPointF b = a + QPointF(60 + rng.bounded(80.0), -40 + rng.bounded(120.0));
                v.cubicTo(a + QPointF(rng.bounded(60.0), -30 + rng.bounded(60.0)),
                          b - QPointF(rng.bounded(60.0), -30 + rng.bounded(60.0)), b);
                a = b;
            }
            p.setBrush(Qt::NoBrush);
            // Pale veins vary in alpha from 90 to 179, dark ones are fixed at 150, and the stroke
            // width is 0.6 to 2.6 px.
            p.setPen(QPen(pale ? QColor(0xc8, 0xd4, 0xc2, 90 + rng.bounded(90)) : QColor(0x26, 0x30, 0x2a, 150),
                          0.6 + rng.bounded(2.0)));
            p.drawPath(v);
        }
    }
}

QImage StoveArt::render(const Kaminor::Selection& selection) const
{
    // The image is not filled first, because Scene::background fills the whole canvas before
    // anything else is drawn.
    QImage img(PhotoSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Smooth scaling is what blurs the enlarged flame layers in fire().
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The Scene reads the textures from this StoveArt and paints through p. The p.end() below
    // finishes painting before the image is returned.
    Scene scene(*this, selection, p);
    scene.draw();
    p.end();
    return img;
}

} // namespace Photogen
