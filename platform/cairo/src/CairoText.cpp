// Text of the Cairo canvas through Pango: one reused layout, font sizes and metrics in user
// units, metric hinting off so text scales smoothly with the stage. Fontconfig supplies fallback
// fonts for scripts the chosen family lacks (WenQuanYi for Chinese, DejaVu for Cyrillic).
#include <pango/pangocairo.h>

#include <cmath>

#include "platform/cairo/CairoCanvas.h"

namespace platform::cairo {

PangoLayout* CairoCanvas::layoutFor(const std::string& utf8, const rt::Font& f) {
    if (!layout_) {
        layout_ = pango_cairo_create_layout(cr_);
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
        PangoContext* context = pango_layout_get_context(layout_);
        pango_cairo_context_set_font_options(context, fo);
        cairo_font_options_destroy(fo);
        // The layout measures in user units, apart from the transform: a stage stretched more
        // one way than the other stretches the glyphs and their advances alike. Measured under
        // the transform, Pango would space the glyphs for one axis and draw them for the other.
        pango_context_set_round_glyph_positions(context, FALSE);
        pango_context_set_matrix(context, nullptr);
    }
    pango_layout_context_changed(layout_);
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, f.family.empty() ? "DejaVu Sans" : f.family.c_str());
    double size = f.size > 0 && f.size < 10000 ? f.size : 16;
    pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
    pango_font_description_set_weight(d, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, d);
    pango_font_description_free(d);
    // Text from files or the network may be malformed; Pango wants valid UTF-8.
    if (g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr)) {
        pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
    } else {
        gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
        pango_layout_set_text(layout_, valid, -1);
        g_free(valid);
    }
    lastUnknown_ = pango_layout_get_unknown_glyphs_count(layout_);
    return layout_;
}

void CairoCanvas::fillText(const std::string& utf8, double x, double y, const rt::Font& f, rt::TextAlign align) {
    if (st_.degenerate || st_.alpha <= 0 || utf8.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
    PangoLayout* l = layoutFor(utf8, f);
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    double w = static_cast<double>(logical.width) / PANGO_SCALE;
    double left = x - (align == rt::TextAlign::Center ? w / 2 : align == rt::TextAlign::Right ? w : 0);
    cairo_path_t* keep = cairo_has_current_point(cr_) ? cairo_copy_path(cr_) : nullptr;
    cairo_new_path(cr_);
    if (shadowOn()) {
        cairo_save(cr_);
        const rt::Color& c = st_.shadowColor;
        cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a * st_.alpha * (st_.shadowBlur > 0 ? 0.7 : 1.0));
        cairo_move_to(cr_, left + st_.shadowX, y + st_.shadowY);
        pango_cairo_show_layout(cr_, l);
        cairo_restore(cr_);
    }
    setSource(st_.fill, st_.alpha);
    cairo_move_to(cr_, left, y);
    pango_cairo_show_layout(cr_, l);
    cairo_new_path(cr_);
    if (keep) {
        cairo_append_path(cr_, keep);
        cairo_path_destroy(keep);
    }
}

double CairoCanvas::measureText(const std::string& utf8, const rt::Font& f) {
    if (utf8.empty()) return 0;
    PangoLayout* l = layoutFor(utf8, f);
    PangoRectangle logical;
    pango_layout_get_extents(l, nullptr, &logical);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

}  // namespace platform::cairo
