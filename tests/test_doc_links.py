"""The link check against a small tree of pages (tests/fixtures/links) whose
every kind of link, good and broken, is known: a check that let a broken one
through would leave the project's pages unguarded, and one that flagged code
or another site would fail on good pages."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import doc_links  # noqa: E402

FIXTURE = pathlib.Path(__file__).parent / "fixtures" / "links"


class TDocLinks(unittest.TestCase):
    def test_reports_exactly_the_broken_links(self):
        broken = doc_links.broken_links(FIXTURE, ["README.md", "docs/page.md"])
        self.assertEqual(
            [(where, line, target) for where, line, target, _ in broken],
            [
                ("README.md", 4, "docs/page.md#nowhere"),
                ("README.md", 5, "docs/gone.png"),
                ("README.md", 6, "INSTALL.md"),
                ("README.md", 8, "docs/also-gone.png"),
                ("README.md", 16, "docs/none.md"),
                ("docs/page.md", 6, "#the-third-part"),
                ("docs/page.md", 6, "../../../doc_links.py"),
            ],
        )

    def test_slugs_follow_the_renderers(self):
        for heading, anchor in [
            ("The sound archive: druvelo-data", "the-sound-archive-druvelo-data"),
            ("`scripts/run` and `scripts/test`", "scriptsrun-and-scriptstest"),
            ("What Orca says, and when", "what-orca-says-and-when"),
            ("High-DPI screens", "high-dpi-screens"),
            ("[Linked](x.md) heading", "linked-heading"),
        ]:
            with self.subTest(heading=heading):
                self.assertEqual(doc_links.slug(heading), anchor)

    def test_the_command_fails_on_a_broken_link(self):
        self.assertEqual(doc_links.main(["doc_links.py", str(FIXTURE), "README.md"]), 1)


if __name__ == "__main__":
    unittest.main()
