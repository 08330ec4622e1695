// The loose bricks close up: a patch of old brick set into the grey stone wall (as the sink wall
// shows it), bricks of varied colour with chipped edges in recessed mortar, and the two loose
// pieces, standing a little proud in a dark gap with the mortar scraped round them. Where a
// piece is out, its hole goes back into the dark of the wall.
#include <algorithm>
#include <cmath>

#include "library/art/ObjectArt.h"
#include "library/kit/Details.h"
#include "library/kit/Kit.h"
#include "library/kit/Shapes.h"

namespace library::art {

using namespace library::kit;

namespace {

// One grid for the patch and the pieces, so the pieces' bricks carry on the courses round them.
constexpr double kCourse = 45, kBrick = 110, kOriginX = 390, kOriginY = 70;
const rt::Rect kPatch{168, 25, 588, 360};

// The close-up's light: the lamp from the upper right, the patch darker towards its edges.
void light(rt::Canvas& c, const rt::Rect& r) {
    fillRect(c, r, radial(540, 170, 420, 0x000000, 0.05, 0.5));
    warmLight(c, 640, 40, 300, 0.12);
}

rt::Rect hole(const rt::Rect& piece) { return {kBricksAt.x + piece.x, kBricksAt.y + piece.y, piece.width, piece.height}; }

// The bricks of the grid inside r (already clipped by the caller), each its own shade of red.
void bricks(rt::Canvas& c, const rt::Rect& r, int seed) {
    static const std::uint32_t tones[] = {0x7a4a3a, 0x6b3f31, 0x86523f, 0x5e3a2e, 0x74503c, 0x4f3228, 0x8c5a44};
    fillV(c, r, 0x34302b, 0x24211e);  // the mortar, set back
    int row0 = int(std::floor((r.y - kOriginY) / kCourse));
    for (int row = row0; kOriginY + row * kCourse < r.bottom(); ++row) {
        double y = kOriginY + row * kCourse, off = (row & 1) ? kBrick / 2 : 0;
        int n0 = int(std::floor((r.x - kOriginX - off) / kBrick));
        for (int n = n0; kOriginX + off + n * kBrick < r.right(); ++n) {
            double x = kOriginX + off + n * kBrick;
            int k = (row + 40) * 37 + n + 40;
            rt::Rect b{x + 3, y + 3, kBrick - 6, kCourse - 6};
            // Its shadow in the recessed joint under it and to its right.
            fillRect(c, b.x + 3, b.y + 4, b.width, b.height, 0x000000, 0.45);
            std::uint32_t tone = tones[int(hashNoise(seed, k) * 7) % 7];
            fillRound(c, b, 2.5, tone);
            rt::Gradient shade = horizontal(b.x, b.right(), {{0xffffff, 0, 5}, {0x000000, 50, 5}, {0x000000, 100, 22}});
            fillRound(c, b, 2.5, shade);
            // Fired colour running across the face, soot on some.
            if (hashNoise(seed + 1, k) > 0.6)
                fillRect(c, b.x + b.width * hashNoise(seed + 2, k) * 0.5, b.y, b.width * 0.4, b.height, 0x2a1a14, 0.25);
            // Pits and grit.
            c.beginPath();
            for (int i = 0; i < 5; ++i)
                c.ellipse(b.x + 6 + hashNoise(seed + 3, k * 5 + i) * (b.width - 12), b.y + 5 + hashNoise(seed + 4, k * 5 + i) * (b.height - 10),
                          1.2 + hashNoise(seed + 5, k * 5 + i) * 1.6, 1 + hashNoise(seed + 6, k * 5 + i));
            fillPath(c, 0x1a0f0b, 0.55);
            // The arris: lit along the top, dark along the foot.
            fillRect(c, b.x + 2, b.y, b.width - 4, 2, 0xffd8b0, 0.16);
            fillRect(c, b.x + 2, b.bottom() - 2, b.width - 4, 2, 0x000000, 0.35);
            // Chipped corners and edges, showing the mortar's dark behind.
            for (int corner = 0; corner < 2; ++corner) {
                double h = hashNoise(seed + 7 + corner, k);
                if (h < 0.55) continue;
                double s = 4 + 8 * (h - 0.55), cx = corner ? b.right() : b.x, cy = corner ? b.bottom() : b.y, dx = corner ? -1 : 1;
                polygon(c, {{cx, cy}, {cx + dx * s * 1.6, cy}, {cx, cy + dx * s}}, 0x201c19);
            }
            if (hashNoise(seed + 9, k) > 0.7) {
                double ex = b.x + 14 + hashNoise(seed + 10, k) * (b.width - 40);
                fillRound(c, ex, b.y - 1, 12, 4, 2, 0x201c19);
            }
        }
    }
}

// The recess a piece leaves: the cut faces of the bricks round it, and the dark beyond.
void recess(rt::Canvas& c, const rt::Rect& h, int seed) {
    fillV(c, h, 0x050405, 0x140f0d);
    // The sides: the top in shadow, the sill and the jambs catching some light.
    const double d = 14;
    auto face = [&](double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, const rt::Paint& p) {
        polygon(c, {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}, p);
    };
    face(h.x, h.bottom(), h.right(), h.bottom(), h.right() - d, h.bottom() - d, h.x + d, h.bottom() - d,
         vertical(h.bottom() - d, h.bottom(), 0x2e1d17, 0x5a3a2d));
    face(h.x, h.y, h.x + d, h.y + d, h.x + d, h.bottom() - d, h.x, h.bottom(), horizontal(h.x, h.x + d, 0x4a3026, 0x1e1410));
    face(h.right(), h.y, h.right() - d, h.y + d, h.right() - d, h.bottom() - d, h.right(), h.bottom(),
         horizontal(h.right() - d, h.right(), 0x1a110d, 0x3a261e));
    face(h.x, h.y, h.right(), h.y, h.right() - d, h.y + d, h.x + d, h.y + d, col(0x000000, 0.85));
    // Old mortar crumbs on the sill.
    stains(c, {h.x + d, h.bottom() - d, h.width - 2 * d, d - 2}, seed, 5, 0xa89a88, 0.25);
    strokeRound(c, h, 1, 0x000000, 0.8, 2);
}

}  // namespace

void brickPatch(rt::Canvas& c) {
    // The patch's edge is toothed: every other course runs half a brick further into the stone.
    auto outline = [&c] {
        c.beginPath();
        for (int row = -1; row < 8; ++row) {
            double y = kOriginY + row * kCourse, tooth = (row & 1) ? kBrick / 2 : 0;
            if (y + kCourse <= kPatch.y || y >= kPatch.bottom()) continue;
            double y0 = larger(y, kPatch.y), y1 = smaller(y + kCourse, kPatch.bottom());
            c.rect(kPatch.x + tooth, y0, kPatch.width - 2 * tooth, y1 - y0);
        }
    };
    // Where the patch meets the stone: a dark joint.
    outline();
    c.setFill(col(0x000000, 0.55));
    c.setShadow(col(0x000000, 0.6), 10, 0, 3);
    c.fill();
    c.setShadow(col(0x000000, 0), 0, 0, 0);
    c.save();
    outline();
    c.clip();
    bricks(c, kPatch, 73);
    stains(c, kPatch, 74, 8, 0x1c2a22, 0.22);                 // damp
    wearScratches(c, kPatch, 75, 20, 0.08);
    rt::Gradient foot = vertical(kPatch.bottom() - 80, kPatch.bottom(), 0x000000, 0, 0.35);
    fillRect(c, {kPatch.x, kPatch.bottom() - 80, kPatch.width, 80}, foot);
    light(c, kPatch);
    c.restore();
    // The holes behind the loose pieces, the mortar round them scraped pale and its dust below.
    int seed = 76;
    for (const rt::Rect& p : {kLooseBrick, kLooseBlock}) {
        rt::Rect h = hole(p);
        rt::Rect dust{h.x - 6, h.bottom(), h.width + 12, 18};
        rt::Gradient fall = vertical(dust.y, dust.bottom(), 0xb8ab98, 0.18, 0);
        fillRect(c, dust, fall);
        recess(c, h, seed++);
        for (int i = 0; i < 14; ++i) {
            // Scrape marks where the piece was worked loose, across the joint round it.
            double t = hashNoise(seed, i), side = hashNoise(seed + 1, i);
            double x = side < 0.5 ? h.x + t * h.width : (side < 0.75 ? h.x - 5 : h.right() + 5);
            double y = side < 0.5 ? (side < 0.25 ? h.y - 5 : h.bottom() + 5) : h.y + t * h.height;
            bool flat = side < 0.5;
            line(c, x - (flat ? 12 : 2), y - (flat ? 2 : 12), x + (flat ? 12 : 2), y + (flat ? 2 : 12), 0xd8c8b0, 0.45, 1.5);
        }
        ++seed;
    }
}

void looseBricks(rt::Canvas& c, const rt::Rect& at, int seed) {
    // Proud of the wall by a finger's width: its side shows at the right and the foot, and it
    // throws a shadow; round it the gap into the dark behind.
    rt::Rect face{at.x + 3, at.y + 3, at.width - 9, at.height - 9};
    fillRect(c, at, 0x050405);
    fillRect(c, face.x + 5, face.y + 5, face.width, face.height, 0x000000, 0.6);
    fillRect(c, face.right(), face.y + 3, 4, face.height, vertical(face.y, face.bottom(), 0x4a2e24, 0x2a1a14));
    fillRect(c, face.x + 3, face.bottom(), face.width, 4, horizontal(face.x, face.right(), 0x3a241c, 0x24160f));
    clipRect(c, face.x, face.y, face.width, face.height);
    bricks(c, face, 73 + seed);
    light(c, face);
    c.restore();
    // Scratches where it has been worked at, and its lit top edge.
    wearScratches(c, face, seed, 8, 0.22);
    fillRect(c, face.x, face.y, face.width, 2, 0xffd8b0, 0.2);
}

}  // namespace library::art
