#!/usr/bin/env python3
"""Draws the module's PNG pictures (the small wordmark and the two directory thumbnails).

Run it from anywhere; it rewrites the PNGs beside it. Only the standard library is used: shapes
are signed-distance functions, antialiased over one pixel, composited in drawing order.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def rgba(hex_text, alpha=1.0):
    value = int(hex_text.lstrip("#"), 16)
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255, alpha)


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        # Premultiplied red, green, blue, alpha as floats in 0..1.
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def shape(self, distance, box, color):
        """Fills the shape whose signed distance at (x, y) is distance(x, y)."""
        r, g, b, a = color
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0) - 2), min(self.height, int(y1) + 3)):
            for x in range(max(0, int(x0) - 2), min(self.width, int(x1) + 3)):
                d = distance(x + 0.5, y + 0.5)
                coverage = min(1.0, max(0.0, 0.5 - d))
                if coverage <= 0:
                    continue
                alpha = a * coverage
                p = self.pixels[y * self.width + x]
                p[0] = r / 255 * alpha + p[0] * (1 - alpha)
                p[1] = g / 255 * alpha + p[1] * (1 - alpha)
                p[2] = b / 255 * alpha + p[2] * (1 - alpha)
                p[3] = alpha + p[3] * (1 - alpha)

    def clip(self, distance):
        """Keeps only what lies inside the shape."""
        for y in range(self.height):
            for x in range(self.width):
                coverage = min(1.0, max(0.0, 0.5 - distance(x + 0.5, y + 0.5)))
                if coverage < 1:
                    self.pixels[y * self.width + x] = [c * coverage for c in self.pixels[y * self.width + x]]

    # Shapes -------------------------------------------------------------------------------

    def circle(self, cx, cy, radius, color):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - radius,
                   (cx - radius, cy - radius, cx + radius, cy + radius), color)

    def line(self, ax, ay, bx, by, width, color):
        self.shape(lambda x, y: segment_distance(x, y, ax, ay, bx, by) - width / 2,
                   (min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width,
                    max(ay, by) + width), color)

    def polyline(self, points, width, color):
        def distance(x, y):
            return min(segment_distance(x, y, *points[i], *points[i + 1])
                       for i in range(len(points) - 1)) - width / 2
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.shape(distance, (min(xs) - width, min(ys) - width, max(xs) + width, max(ys) + width),
                   color)

    def arc(self, cx, cy, radius, start, sweep, width, color):
        """A stroked arc with round caps; angles in degrees, clockwise on screen."""
        a0 = math.radians(start)
        a1 = math.radians(start + sweep)
        lo, hi = min(a0, a1), max(a0, a1)
        ends = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (a0, a1)]

        def distance(x, y):
            angle = math.atan2(y - cy, x - cx)
            while angle < lo:
                angle += 2 * math.pi
            while angle > lo + 2 * math.pi:
                angle -= 2 * math.pi
            if angle <= hi:
                return abs(math.hypot(x - cx, y - cy) - radius) - width / 2
            return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2

        pad = radius + width
        self.shape(distance, (cx - pad, cy - pad, cx + pad, cy + pad), color)

    def rounded_rect(self, x, y, w, h, radius, color):
        self.shape(rounded_rect_distance(x, y, w, h, radius), (x, y, x + w, y + h), color)

    # Output -------------------------------------------------------------------------------

    def save(self, name):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                r, g, b, a = self.pixels[y * self.width + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                rows += bytes(round(min(1.0, max(0.0, c)) * 255) for c in (r, g, b, a))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
        png += chunk(b"IEND", b"")
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(png)


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def rounded_rect_distance(x, y, w, h, radius):
    cx, cy = x + w / 2, y + h / 2
    hx, hy = w / 2 - radius, h / 2 - radius

    def distance(px, py):
        qx = abs(px - cx) - hx
        qy = abs(py - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return distance


def wordmark(canvas, scale, ox, oy, color):
    """The "kest" wordmark, drawn with the strokes of kest_logo_white.svg (a 44 x 22 box)."""
    def p(x, y):
        return (ox + x * scale, oy + y * scale)

    w = 2.6 * scale
    canvas.line(*p(3, 2), *p(3, 20), w, color)
    canvas.line(*p(10.5, 9), *p(4.2, 14.8), w, color)
    canvas.line(*p(6.6, 12.6), *p(10.8, 20), w, color)
    canvas.line(*p(13, 14.5), *p(24, 14.5), w, color)
    canvas.arc(*p(18.5, 14.5), 5.5 * scale, 40, 320, w, color)
    canvas.arc(*p(30.5, 11.75), 2.75 * scale, 90, 240, w, color)
    canvas.arc(*p(30.5, 17.25), 2.75 * scale, -90, 240, w, color)
    canvas.line(*p(38.5, 4), *p(38.5, 17), w, color)
    canvas.arc(*p(41.5, 17), 3 * scale, 90, 90, w, color)
    canvas.line(*p(36, 9), *p(41.5, 9), w, color)


def small_logo():
    # Shown 16 high; drawn at three times that.
    scale = 48 / 22
    canvas = Canvas(round(44 * scale), 48)
    wordmark(canvas, scale, 0, 0, rgba("#172957"))
    canvas.save("kest_logo_small.png")


def figure(canvas, joints, width, color):
    """A person: a head and limbs through the named joints."""
    hx, hy, hr = joints["head"]
    canvas.circle(hx, hy, hr, color)
    for limb in ("torso", "arm_left", "arm_right", "leg_left", "leg_right"):
        canvas.polyline(joints[limb], width, color)


def thumbnail(name, background, accent, ground, joints, extras):
    # Shown at 200 x 200 with corners of radius 10; drawn at twice that.
    size = 400
    canvas = Canvas(size, size)
    canvas.rounded_rect(0, 0, size, size, 20, background)
    canvas.circle(285, 150, 120, accent)
    canvas.circle(95, 300, 60, accent)
    canvas.rounded_rect(40, 338, 320, 14, 7, ground)
    extras(canvas)
    figure(canvas, joints, 26, rgba("#172957"))
    canvas.clip(rounded_rect_distance(0, 0, size, size, 20))
    canvas.save(name)


def assessments_thumbnail():
    # A squat, seen from the side, with the knee angle measured.
    blue = rgba("#3E66B9")
    joints = {
        "head": (190, 92, 30),
        "torso": [(180, 145), (160, 240)],
        "arm_left": [(177, 160), (250, 182), (318, 182)],
        "arm_right": [(177, 160), (250, 182), (318, 182)],
        "leg_left": [(160, 240), (262, 250), (235, 338)],
        "leg_right": [(160, 240), (262, 250), (235, 338)],
    }

    def extras(canvas):
        canvas.arc(262, 250, 72, 112, 70, 8, blue)

    thumbnail("assessments_thumbnail.png", rgba("#E6ECF7"), rgba("#3E66B9", 0.16),
              rgba("#3E66B9", 0.35), joints, extras)


def prescriptions_thumbnail():
    # A standing side stretch, one arm over the head.
    teal = rgba("#38BFA7")
    joints = {
        "head": (200, 92, 30),
        "torso": [(200, 145), (196, 245)],
        "arm_left": [(198, 160), (150, 205), (140, 255)],
        "arm_right": [(202, 158), (262, 118), (262, 52)],
        "leg_left": [(196, 245), (160, 290), (142, 338)],
        "leg_right": [(196, 245), (232, 290), (250, 338)],
    }

    def extras(canvas):
        canvas.arc(204, 150, 150, 250, 60, 8, teal)
        canvas.circle(318, 262, 14, teal)
        canvas.circle(344, 232, 8, teal)

    thumbnail("prescriptions_thumbnail.png", rgba("#E3F6F2"), rgba("#38BFA7", 0.18),
              rgba("#38BFA7", 0.4), joints, extras)


if __name__ == "__main__":
    small_logo()
    assessments_thumbnail()
    prescriptions_thumbnail()
