// Simple shapes and gradients; the pictures scale with their rectangle.
#include "pictures.h"

namespace kovrin::setup {

namespace {

// Integer interpolation, truncated toward zero. For example, from 10 to 60 at step 48 of 95 gives
// 10 + 50*48/95 = 10 + 25 = 35. steps must not be zero.
int Lerp(int from, int to, int step, int steps)
{
    return from + (to - from) * step / steps;
}

// The brush is created and deleted in the same call, so no GDI object outlives the fill.
void Fill(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Runs draw with a pen and brush selected, then restores the DC's own.
template <class Draw>
void WithPenAndBrush(HDC dc, COLORREF pen, COLORREF brush, int penWidth, Draw draw)
{
    // The previous objects are put back in reverse order before deleting the new ones, because a
    // pen or brush must not be deleted while it is still selected into the DC.
    HPEN newPen = CreatePen(PS_SOLID, penWidth, pen);
    HBRUSH newBrush = CreateSolidBrush(brush);
    HGDIOBJ oldPen = SelectObject(dc, newPen);
    HGDIOBJ oldBrush = SelectObject(dc, newBrush);
    draw();
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(newBrush);
    DeleteObject(newPen);
}

// x and y in thousandths of the rectangle's width and height.
POINT At(const RECT& r, int x, int y)
{
    // For a rectangle 200 wide starting at left 0, x = 250 gives 50. Values above 1000 land beyond
    // the rectangle.
    return POINT{r.left + (r.right - r.left) * x / 1000, r.top + (r.bottom - r.top) * y / 1000};
}

// Both corners go through At, so the part scales with r just as single points do.
RECT Part(const RECT& r, int left, int top, int right, int bottom)
{
    const POINT a = At(r, left, top);
    const POINT b = At(r, right, bottom);
    return RECT{a.x, a.y, b.x, b.y};
}

void VerticalGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom)
{
    // Band edges come from height*i/96, so neighbouring bands share an edge and the last band ends
    // exactly at rect.bottom. Colours divide by kBands - 1, so band 0 is exactly top and band 95
    // gives Lerp(...,95,95), exactly bottom.
    constexpr int kBands = 96;
    const int height = rect.bottom - rect.top;
    for (int i = 0; i < kBands; ++i) {
        RECT band{rect.left, rect.top + height * i / kBands, rect.right, rect.top + height * (i + 1) / kBands};
        const COLORREF color = RGB(Lerp(GetRValue(top), GetRValue(bottom), i, kBands - 1),
                                   Lerp(GetGValue(top), GetGValue(bottom), i, kBands - 1),
                                   Lerp(GetBValue(top), GetBValue(bottom), i, kBands - 1));
        Fill(dc, band, color);
    }
}

// The body runs from 200 to 850. The bottom ellipse spans 700 to 1000, centred on 850, and the top
// ellipse spans 50 to 350, centred on 200. The top cap is drawn last, so it covers the body's
// upper edge.
void Cylinder(HDC dc, const RECT& r, COLORREF color)
{
    WithPenAndBrush(dc, RGB(40, 40, 40), color, 1, [&] {
        const RECT body = Part(r, 100, 200, 900, 850);
        Rectangle(dc, body.left, body.top, body.right, body.bottom);
        const RECT bottom = Part(r, 100, 700, 900, 1000);
        Ellipse(dc, bottom.left, bottom.top, bottom.right, bottom.bottom);
        const RECT top = Part(r, 100, 50, 900, 350);
        Ellipse(dc, top.left, top.top, top.right, top.bottom);
    });
}

}  // namespace

ui::TPicture BackgroundPicture()
{
    return [](HDC dc, const RECT& r) {
        VerticalGradient(dc, r, RGB(10, 30, 110), RGB(60, 140, 220));
        // A quiet arc of lighter circles at the lower right.
        WithPenAndBrush(dc, RGB(70, 150, 225), RGB(70, 150, 225), 1, [&] {
            // The circle spans 700 to 1100 across and 650 to 1250 down, so only its upper-left
            // part falls inside the rectangle.
            const RECT c = Part(r, 700, 650, 1100, 1250);
            Ellipse(dc, c.left, c.top, c.right, c.bottom);
        });
    };
}

ui::TPicture WelcomePicture()
{
    return [](HDC dc, const RECT& r) {
        WithPenAndBrush(dc, RGB(60, 40, 10), RGB(205, 160, 90), 1, [&] {
            // Front, then lid and side in a lighter fill, then the arrow last so it lies on top.
            // The arrow's shaft spans 330 to 470 and its tip reaches down to 650, past the box's
            // top edge at 350.
            const POINT box[] = {At(r, 100, 350), At(r, 700, 350), At(r, 700, 950), At(r, 100, 950)};
            Polygon(dc, box, 4);
        });
        WithPenAndBrush(dc, RGB(60, 40, 10), RGB(230, 190, 120), 1, [&] {
            const POINT lid[] = {At(r, 100, 350), At(r, 300, 150), At(r, 900, 150), At(r, 700, 350)};
            Polygon(dc, lid, 4);
            const POINT side[] = {At(r, 700, 350), At(r, 900, 150), At(r, 900, 750), At(r, 700, 950)};
            Polygon(dc, side, 4);
        });
        WithPenAndBrush(dc, RGB(0, 90, 0), RGB(40, 180, 40), 1, [&] {
            const POINT arrow[] = {At(r, 330, 0),  At(r, 470, 0),  At(r, 470, 450),
                                   At(r, 580, 450), At(r, 400, 650), At(r, 220, 450), At(r, 330, 450)};
            Polygon(dc, arrow, 7);
        });
    };
}

ui::TPicture ReadingPicture()
{
    return [](HDC dc, const RECT& r) {
        WithPenAndBrush(dc, RGB(60, 60, 60), RGB(255, 255, 255), 1, [&] {
            const RECT page = Part(r, 150, 50, 850, 950);
            Rectangle(dc, page.left, page.top, page.right, page.bottom);
        });
        // Five bars at y 220, 360, 500, 640 and 780, each 50 tall, all inside the page's 50 to
        // 950. Odd lines end at 620 and even ones at 730, so the lines look ragged like text.
        for (int line = 0; line < 5; ++line) {
            const int y = 220 + line * 140;
            Fill(dc, Part(r, 270, y, line % 2 ? 620 : 730, y + 50), RGB(30, 60, 160));
        }
    };
}

ui::TPicture ExitPicture()
{
    return [](HDC dc, const RECT& r) {
        // Only the pen matters for the two lines. They run corner to corner at 250 and 750 and
        // form a cross on the red fill.
        Fill(dc, r, RGB(200, 30, 30));
        WithPenAndBrush(dc, RGB(255, 255, 255), RGB(200, 30, 30), 2, [&] {
            const POINT a = At(r, 250, 250), b = At(r, 750, 750), c = At(r, 750, 250), d = At(r, 250, 750);
            MoveToEx(dc, a.x, a.y, nullptr);
            LineTo(dc, b.x, b.y);
            MoveToEx(dc, c.x, c.y, nullptr);
            LineTo(dc, d.x, d.y);
        });
    };
}

ui::TPicture LowSpacePicture()
{
    return [](HDC dc, const RECT& r) {
        WithPenAndBrush(dc, RGB(120, 80, 0), RGB(255, 210, 0), 2, [&] {
            const POINT triangle[] = {At(r, 500, 50), At(r, 950, 900), At(r, 50, 900)};
            Polygon(dc, triangle, 3);
        });
        // A tall bar from 300 to 650 and a short block from 720 to 800, both in black inside the
        // triangle.
        Fill(dc, Part(r, 460, 300, 540, 650), RGB(0, 0, 0));
        Fill(dc, Part(r, 460, 720, 540, 800), RGB(0, 0, 0));
    };
}

ui::TPicture DiskPicture()
{
    // The cylinder takes the left 70 percent of the width and the full height.
    return [](HDC dc, const RECT& r) { Cylinder(dc, Part(r, 0, 0, 700, 1000), RGB(160, 170, 190)); };
}

ui::TPicture InstallPicture()
{
    return [](HDC dc, const RECT& r) {
        // The cylinder fills the lower three quarters. Its top cap covers about 287 to 512 of r,
        // so the arrow's tip at 500 ends inside the cap.
        Cylinder(dc, Part(r, 0, 250, 700, 1000), RGB(120, 200, 120));
        WithPenAndBrush(dc, RGB(0, 90, 0), RGB(40, 180, 40), 1, [&] {
            const POINT arrow[] = {At(r, 250, 0),  At(r, 450, 0),  At(r, 450, 300),
                                   At(r, 560, 300), At(r, 350, 500), At(r, 140, 300), At(r, 250, 300)};
            Polygon(dc, arrow, 7);
        });
    };
}

}  // namespace kovrin::setup
