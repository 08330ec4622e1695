// Display objects, containers, shapes, text fields and bitmaps. Every visible change goes
// through touch(), which bumps the revision of the object and its ancestors and marks the
// runtime dirty.
#include "rt/Display.h"

#include <algorithm>
#include <cmath>

#include "rt/Library.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace rt {
namespace {
// Each new object takes the next number. DamageTracker uses it as the key for what it remembers of
// an object between frames.
std::uint64_t g_nextUid = 1;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

DisplayObject::DisplayObject() : uid_(g_nextUid++) {}
DisplayObject::~DisplayObject() = default;

// Returns a reference, so the case without a symbol needs a string that outlives the call.
const std::string& DisplayObject::symbolName() const {
    static const std::string none;
    return symbol_ ? symbol_->name : none;
}

// The definition is not owned and must outlive its use here. Its mouse settings overwrite those of
// the object; passing null leaves them as they were.
void DisplayObject::setSymbol(const SymbolDef* s) {
    symbol_ = s;
    if (s) {
        if (auto* io = as<InteractiveObject>(this)) io->buttonMode = s->buttonMode;
        if (auto* c = as<Container>(this)) c->mouseChildren = s->mouseChildren;
    }
    touch();
}

// Each change adds exactly one to the object and to every ancestor, and DamageTracker counts on
// that. If two children changed twice and once, their parent rose by 3; a rise of 4 means that the
// parent changed too. Raising a revision without its ancestors would break this sum.
void DisplayObject::touch() {
    // A change under a hidden ancestor shows nothing: no redraw until that ancestor shows again
    // (which is a change of its own). The revisions still move, so caches see the change.
    bool seen = true;
    for (DisplayObject* p = this; p; p = p->parent_) {
        p->revision_++;
        // The object's own flag is left out, because hiding it is itself a change that needs a
        // redraw.
        if (p != this && !p->visible_) seen = false;
    }
    if (seen) Runtime::get().markDirty();
}

// NaN is turned away first: it equals nothing, so it would pass the second test and spoil every
// matrix built from the field. Setting the present value again causes no redraw.
#define RT_SETTER(fn, field)                        \
    void DisplayObject::fn(double v) {              \
        if (std::isnan(v) || v == field) return;    \
        field = v;                                  \
        touch();                                    \
    }
RT_SETTER(setX, x_)
RT_SETTER(setY, y_)
RT_SETTER(setScaleX, scaleX_)
RT_SETTER(setScaleY, scaleY_)
RT_SETTER(setRotation, rotation_)
#undef RT_SETTER

void DisplayObject::setAlpha(double v) {
    // std::clamp would let NaN through, since comparisons with it are false.
    if (std::isnan(v)) return;
    v = std::clamp(v, 0.0, 1.0);
    if (v == alpha_) return;
    alpha_ = v;
    touch();
}

void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    touch();
}

// Climbs to the root of the tree and gives null if that is not a Stage, as for an object that has
// not been added.
Stage* DisplayObject::stage() const {
    const DisplayObject* p = this;
    while (p->parent_) p = p->parent_;
    return as<Stage>(const_cast<DisplayObject*>(p));
}

// Tests the visible flags of the object and its ancestors only. It checks neither alpha nor
// whether the root is a stage.
bool DisplayObject::visibleOnStage() const {
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (!p->visible_) return false;
    return true;
}

// Scales first, then rotates, then moves. With scaleX 2 and a rotation of 90 degrees, the point
// (1, 0) lands at (x, y + 2).
Matrix DisplayObject::localMatrix() const {
    double r = rotation_ * kPi / 180.0;
    double cs = rotation_ == 0 ? 1 : std::cos(r), sn = rotation_ == 0 ? 0 : std::sin(r);
    return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

// Each parent's matrix is multiplied on the left, so the object's own transform is applied first
// and the root's last.
Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

Rect DisplayObject::selfBounds() const {
    if (symbol_ && symbol_->bounds) return symbol_->bounds(artFrame());
    return {};
}

Rect DisplayObject::localBounds() const { return selfBounds(); }

// A symbol's paintExtent takes the place of the margin. Otherwise the margin widens each side: a
// 10 by 10 box at the origin with margin 5 becomes 20 by 20 at (-5, -5). Empty bounds stay empty
// in both cases.
Rect DisplayObject::paintBounds() const {
    Rect b = selfBounds();
    if (!b.empty() && symbol_ && symbol_->paintExtent) return symbol_->paintExtent(artFrame());
    double m = symbol_ ? symbol_->paintMargin : 0;
    if (b.empty() || m <= 0) return b;
    return {b.x - m, b.y - m, b.width + 2 * m, b.height + 2 * m};
}

Rect DisplayObject::localPaintBounds() const { return paintBounds(); }

// A null space means the coordinates outside the root. An object without bounds still gives its
// position, as a rectangle of zero size at its origin.
Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix m = globalMatrix();
    if (space) m = space->globalMatrix().inverted() * m;
    Rect lb = localBounds();
    if (lb.empty()) {
        Point o = m.apply(Point{0, 0});
        return {o.x, o.y, 0, 0};
    }
    return m.apply(lb);
}

// Measured in the parent's coordinates, so scale and rotation count: a box of 10 by 20 turned by
// 90 degrees is 20 wide.
double DisplayObject::width() const {
    Rect lb = localBounds();
    return lb.empty() ? 0 : localMatrix().apply(lb).width;
}

double DisplayObject::height() const {
    Rect lb = localBounds();
    return lb.empty() ? 0 : localMatrix().apply(lb).height;
}

// Compares the upright boxes around both objects, so turned or round shapes can count as touching
// where their art does not.
bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitSelf(Point local) const {
    if (symbol_ && symbol_->hit) return symbol_->hit(artFrame(), local);
    return selfBounds().contains(local);
}

void DisplayObject::drawSelf(Canvas& c) const {
    if (symbol_ && symbol_->draw) symbol_->draw(c, artFrame(), *this);
}

// ---- InteractiveObject: dragging is kept by the stage, which moves the object on pointer moves.

namespace {
// An object whose root is not a Stage falls back to the runtime's stage, so it can still be
// dragged.
Stage* stageFor(const DisplayObject* o) {
    if (Stage* s = o->stage()) return s;
    return Runtime::get().started() ? &Runtime::get().stage() : nullptr;
}
}  // namespace

// The stage keeps a shared pointer to the dragged object, so the object must already be owned by
// one. Only one drag exists at a time; a new one replaces the old.
void InteractiveObject::startDrag(bool lockCenter) {
    Stage* s = stageFor(this);
    if (!s) return;
    auto self = std::static_pointer_cast<InteractiveObject>(shared_from_this());
    s->drag_ = self;
    if (lockCenter || !parent_) {
        s->dragOffset_ = {0, 0};
    } else {
        // The offset is kept in the parent's coordinates, so the grabbed point stays under the
        // pointer. An object at x 100 taken at 130 has an offset of -30.
        Point pp = parent_->globalToLocal({s->mouseX(), s->mouseY()});
        s->dragOffset_ = {x() - pp.x, y() - pp.y};
    }
    s->updateDrag();
}

void InteractiveObject::stopDrag() {
    Stage* s = stageFor(this);
    // The drag is cleared only if it belongs to this object, so a late stopDrag() does not end the
    // drag of another.
    if (s && s->dragTarget() == this) s->drag_.reset();
}

bool InteractiveObject::dragging() const {
    Stage* s = stageFor(this);
    return s && s->dragTarget() == this;
}

// ---- Container

DisplayPtr Container::addChild(DisplayPtr child) { return addChildAt(std::move(child), numChildren()); }

// Returns the child in every case, even when it was refused. A child already here is only moved,
// without an Added event; one from another container is removed there first, which sends Removed.
DisplayPtr Container::addChildAt(DisplayPtr child, int index) {
    if (!child) return child;
    // Adding an ancestor below itself would close the parent chain into a ring, and the loops that
    // climb it, such as touch(), would never end.
    if (child.get() == this || (as<Container>(child.get()) &&
                                static_cast<Container*>(child.get())->contains(this))) {
        logLine("addChild refused: an object cannot be added inside itself (" + child->name() + ")");
        return child;
    }
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only after the removal, whose listeners may have changed the number of children
    // here.
    index = std::clamp(index, 0, numChildren());
    // On top, then turned into place: smaller code than vector::insert.
    children_.push_back(child);
    // With children A, B, C and D added at index 1, the row A B C D turns into A D B C.
    std::rotate(children_.begin() + index, children_.end() - 1, children_.end());
    child->parent_ = this;
    // The list and the parent pointer are both in place before this and the event, so listeners
    // see the finished tree.
    touch();
    Event e(ev::Added);
    e.target = e.currentTarget = child.get();
    child->dispatchEvent(e);
    return child;
}

// Children held elsewhere can outlive the container, so their parent pointer is cleared rather
// than left dangling.
Container::~Container() {
    for (const auto& c : children_)
        if (c && c->parent_ == this) c->parent_ = nullptr;
}

DisplayPtr Container::removeChild(const DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

// Gives null for an index out of range. The child's own revision does not change, only those of
// this container and its ancestors.
DisplayPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // Holds the child through the hook and the event below, as the list may have had the last
    // reference to it.
    DisplayPtr child = children_[index];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    touch();
    onChildRemoved(child.get());
    Event e(ev::Removed);
    e.target = e.currentTarget = child.get();
    child->dispatchEvent(e);
    return child;
}

// Goes from the top down, so the rest of the list need not shift. The count is read afresh each
// round, because listeners may change the list.
void Container::removeAllChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayPtr Container::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

DisplayPtr Container::getChildByName(const char* name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

// An index out of range means the nearest end. Moving A to index 2 in A B C D gives B C A D; the
// others keep their order and no event is sent.
void Container::setChildIndex(const DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (i < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    if (i == index) return;
    // The child moves by turning the run between its old and new place.
    if (i < index)
        std::rotate(children_.begin() + i, children_.begin() + i + 1, children_.begin() + index + 1);
    else
        std::rotate(children_.begin() + index, children_.begin() + i, children_.begin() + i + 1);
    touch();
}

// An object counts as containing itself, which addChildAt uses in its check; null gives false.
bool Container::contains(const DisplayObject* obj) const {
    for (const DisplayObject* p = obj; p; p = p->parent())
        if (p == this) return true;
    return false;
}

// The container's own art joined with the boxes of its visible children, each brought into this
// container's coordinates. Hidden children add nothing.
Rect Container::localBounds() const {
    Rect r = selfBounds();
    for (const auto& c : children_) {
        if (!c->visible()) continue;
        Rect cb = c->localBounds();
        if (cb.empty()) continue;
        r = r.united(c->localMatrix().apply(cb));
    }
    return r;
}

// The same walk as localBounds, but over painted areas, so margins and paint extents at any depth
// are included. DamageTracker reads this to find what to redraw.
Rect Container::localPaintBounds() const {
    Rect r = paintBounds();
    for (const auto& c : children_) {
        if (!c->visible()) continue;
        Rect cb = c->localPaintBounds();
        if (cb.empty()) continue;
        r = r.united(c->localMatrix().apply(cb));
    }
    return r;
}

// ---- Shape

void Shape::setPainter(Painter p, Rect bounds) {
    // The bounds are taken as given and not checked against what the painter draws, so the two
    // must be kept in step by the caller.
    painter_ = std::move(p);
    bounds_ = bounds;
    touch();
}

void Shape::drawSelf(Canvas& c) const {
    if (painter_) painter_(c);
}

// ---- TextField

TextField::TextField() { mouseEnabled = true; }

namespace {
// Blank runs inside each line become one blank; blanks at the ends of lines go.
std::string condensed(const std::string& s) {
    // A return counts as a blank, so "  a   b \r\n c" becomes "a b\nc". Blanks at the start of a
    // line are never stored, and flush takes off those at its end.
    std::string out, line;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line;
        line.clear();
    };
    for (char ch : s) {
        if (ch == '\n') {
            flush();
            out += '\n';
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += ch;
        }
    }
    flush();
    return out;
}
}  // namespace

// The setters of text, format and modes all end here, since each can change the measured size.
// With a widest line of 61.3, two lines and size 16, the box becomes 62 + 4 + 1 = 67 wide and 40 +
// 4 = 44 high.
void TextField::textChanged() {
    // The stored text itself is replaced, so turning condensing off later does not bring the
    // blanks back.
    if (condenseWhite_) text_ = condensed(text_);
    if (autoSize_ && Runtime::get().started()) {
        // The layout of drawSelf: a 2-unit margin and lines of 1.25 times the font size.
        const Font f{format_.font, format_.size, format_.bold, false};
        const double pad = 2;
        double widest = 0;
        int lines = 0;
        std::size_t start = 0;
        while (true) {
            std::size_t nl = text_.find('\n', start);
            double w = Runtime::get().host().measureText(text_.substr(start, nl == std::string::npos ? nl : nl - start), f);
            if (w < 0) return;  // this host cannot measure: the box stays
            widest = std::max(widest, w);
            ++lines;
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
        // One unit to spare, so that rounding never wraps the widest line.
        setSize(std::ceil(widest) + 2 * pad + 1, lines * format_.size * 1.25 + 2 * pad);
    }
    // Needed even after setSize, which does nothing when the new text happens to give the same
    // box.
    touch();
}

void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    textChanged();
}

void TextField::appendText(const std::string& t) {
    if (t.empty()) return;
    text_ += t;
    textChanged();
}

void TextField::setFormat(const TextFormat& f) {
    format_ = f;
    textChanged();
}

void TextField::setAutoSize(bool on) {
    autoSize_ = on;
    textChanged();
}

void TextField::setCondenseWhite(bool on) {
    condenseWhite_ = on;
    textChanged();
}

void TextField::setSize(double w, double h) {
    if (w == w_ && h == h_) return;
    w_ = std::max(0.0, w);
    h_ = std::max(0.0, h);
    touch();
}

namespace {
// Length in bytes of the UTF-8 sequence starting with byte b.
std::size_t utf8Len(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b >> 5) == 0x6) return 2;
    if ((b >> 4) == 0xE) return 3;
    if ((b >> 3) == 0x1E) return 4;
    // A stray or invalid byte counts as one, so loops that step by this length always move on.
    return 1;
}

// Code point of the UTF-8 sequence at s[i] (n bytes long).
std::uint32_t codePoint(const std::string& s, std::size_t i, std::size_t n) {
    auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k])); };
    // A sequence cut off by the end of the string gives its first byte, so that nothing is read
    // past the end.
    if (n == 1 || i + n > s.size()) return b(0);
    if (n == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    // For example E4 B8 AD gives 0x4000 | 0xE00 | 0x2D = 0x4E2D.
    if (n == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// Pieces a line may break between: spaces, words, and each Chinese or Japanese character on
// its own (those scripts have no spaces).
std::vector<std::string> breakPieces(const std::string& para) {
    std::vector<std::string> out;
    std::string word;
    for (std::size_t i = 0; i < para.size();) {
        std::size_t n = utf8Len(static_cast<unsigned char>(para[i]));
        std::uint32_t cp = codePoint(para, i, n);
        std::string ch = para.substr(i, n);
        // The limit takes in everything from 0x2E80 up, so Korean syllables and emoji also become
        // pieces of their own.
        if (cp == ' ' || cp >= 0x2E80) {
            if (!word.empty()) out.push_back(std::move(word));
            // A moved-from string has no defined content, so it is cleared before the next word is
            // gathered.
            word.clear();
            out.push_back(ch);
        } else {
            word += ch;
        }
        i += n;
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

// Breaks one paragraph into lines that fit maxW, between pieces where possible and inside a
// piece only when it is wider than a whole line.
void wrapParagraph(Canvas& c, const Font& f, const std::string& para, double maxW, std::vector<std::string>& out) {
    // The line being filled. Each piece is tried at its end and measured with it as a whole; if it
    // does not fit, the line is closed without its trailing blanks and the piece starts the next
    // one.
    std::string line;
    for (const std::string& piece : breakPieces(para)) {
        if (line.empty() && piece == " ") continue;  // no leading space on a wrapped line
        std::string trial = line + piece;
        if (c.measureText(trial, f) <= maxW) {
            line = std::move(trial);
            continue;
        }
        if (!line.empty()) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out.push_back(line);
            line.clear();
            // The line break takes the place of the blank that did not fit.
            if (piece == " ") continue;
        }
        if (c.measureText(piece, f) <= maxW) {
            line = piece;
            continue;
        }
        // A piece wider than the line: split it between characters.
        for (std::size_t i = 0; i < piece.size();) {
            std::size_t n = utf8Len(static_cast<unsigned char>(piece[i]));
            std::string t = line + piece.substr(i, n);
            // A line takes at least one character even if that alone is too wide, so no empty
            // lines arise here.
            if (!line.empty() && c.measureText(t, f) > maxW) {
                out.push_back(line);
                line = piece.substr(i, n);
            } else {
                line = std::move(t);
            }
            i += n;
        }
    }
    // Pushed even when empty, so that a blank paragraph keeps its height.
    out.push_back(line);
}
}  // namespace

// Splits the text into paragraphs, wraps them into lines and draws these from the top, clipped to
// the box. An empty text still shows its background.
void TextField::drawSelf(Canvas& c) const {
    if (background) {
        c.setFill(Color::rgb(backgroundColor));
        c.fillRect(0, 0, w_, h_);
    }
    if (text_.empty()) return;
    Font f{format_.font, format_.size, format_.bold, false};
    const double pad = 2;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text_.find_first_of("\n\r", start);
        std::string para = text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (multiline)
            wrapParagraph(c, f, para, std::max(1.0, w_ - 2 * pad), lines);
        else
            lines.push_back(para);
        // A single-line field draws only what comes before the first line break, without wrapping.
        if (nl == std::string::npos || !multiline) break;
        start = nl + 1;
        // A return followed by a newline is one break, not two.
        if (text_[nl] == '\r' && start < text_.size() && text_[start] == '\n') ++start;
    }
    // Saved here and restored at the end, so that the clip does not cut what is drawn afterwards.
    c.save();
    c.beginPath();
    c.rect(0, 0, w_, h_);
    c.clip();
    c.setFill(Color::rgb(format_.color));
    double lineH = format_.size * 1.25;
    // The point that fillText aligns to: the left margin, the middle or the right margin.
    double x = format_.align == TextAlign::Left ? pad : format_.align == TextAlign::Center ? w_ / 2 : w_ - pad;
    double y = pad;
    for (const auto& l : lines) {
        // Lines that start below the box are skipped; one that starts inside it is cut by the
        // clip.
        if (y > h_) break;
        c.fillText(l, x, y, f, format_.align);
        y += lineH;
    }
    c.restore();
}

// ---- Bitmap

Bitmap::Bitmap(std::shared_ptr<Image> img) : image_(std::move(img)) {}

// Touches even for the same image, so setting it again is a way to show pixels changed in place.
void Bitmap::setImage(std::shared_ptr<Image> img) {
    image_ = std::move(img);
    touch();
}

// Without an image the bounds are empty. Otherwise one pixel of the image is one local unit,
// before scaling.
Rect Bitmap::selfBounds() const {
    if (!image_) return {};
    return {0, 0, static_cast<double>(image_->width), static_cast<double>(image_->height)};
}

void Bitmap::drawSelf(Canvas& c) const {
    if (image_ && image_->width > 0 && image_->height > 0)
        c.drawImage(*image_, 0, 0, image_->width, image_->height);
}

}  // namespace rt
