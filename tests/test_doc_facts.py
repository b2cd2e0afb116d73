"""The fact check against small pieces of code and roff whose facts are
known: a check that missed a variable or a key would let the manual page
drift unseen, and one that took a function's name for a variable would fail
on good pages."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import doc_facts  # noqa: E402

HINTS = {
    "SDL_HINT_APP_NAME": "SDL_APP_NAME",
    "SDL_HINT_NO_SIGNAL_HANDLERS": "SDL_NO_SIGNAL_HANDLERS",
}

PAGE = r""".TH GAME 6 2026-12-16 "Game @PROJECT_VERSION@" "Games"
.SH KEYS
.TP
.BR 1 " to " 4 " (main row)"
mark a card.
.TP
.BR Ctrl+N ", " Esc
.SH ENVIRONMENT
.TP
.BR WAYLAND_DISPLAY ", " PULSE_PROP_media.role
.SH EXIT STATUS
0 done.
"""


class TDocFacts(unittest.TestCase):
    def test_finds_what_the_code_reads(self):
        code = """
            if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) qgetenv("XDG_SESSION_TYPE");
            const char* const Properties[][2] = {{"PULSE_PROP_media.role", "game"}};
            Bound<decltype(SDL_SetHintWithPriority)>("SDL_SetHintWithPriority");
            SdlSetHintWithPriority(SDL_HINT_APP_NAME, Name, SDL_HINT_NORMAL);
            SdlSetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
        """
        self.assertEqual(
            doc_facts.environment_read(code, HINTS),
            {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "PULSE_PROP_media.role", "SDL_APP_NAME"},
        )

    def test_finds_every_kind_of_key(self):
        code = """
            {Qt::Key_1, 1}, {Qt::Key_Backtab, 0}, if (key == Qt::Key_Escape)
            Menu = Bar->addMenu(tr("&Game"));
            New = Menu->addAction(QStringLiteral("E&xit"), this, &T::Exit);
            New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        """
        self.assertEqual(
            doc_facts.keys_handled(code), {"1", "Shift+Tab", "Esc", "Alt+G", "X", "Ctrl+N"}
        )

    def test_reports_what_the_page_leaves_out(self):
        code = """
            {Qt::Key_3, 3}, {Qt::Key_5, 5}, if (key == Qt::Key_Escape) {}
            Help->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
            qgetenv("WAYLAND_DISPLAY"); qgetenv("QT_QPA_PLATFORM");
            if (command == "pack") {} else if (option == "--seed") {}
        """
        self.assertEqual(
            doc_facts.key_faults(PAGE, code),
            ["the game handles 5, which druvelo(6) does not name under KEYS"],
        )
        self.assertEqual(
            doc_facts.page_faults("game", PAGE, code, HINTS),
            [
                "game(6) does not name --help",
                "game(6) does not name --seed",
                "game(6) does not name pack",
                "game reads QT_QPA_PLATFORM, which game(6) does not name under ENVIRONMENT",
            ],
        )
        self.assertIn(
            "game(6) has no EXIT STATUS section",
            doc_facts.page_faults(
                "game", PAGE.replace(".SH EXIT STATUS", ".SH DIAGNOSTICS"), "", HINTS
            ),
        )

    def test_the_sounds_the_data_page_lists(self):
        code = """
            const TSound Sounds[] = {{"bet.wav", &T::FBet, Effects, Once},
                                     {"music.ogg", &T::FMusic, Music, Loop}};
            QFile::exists("notes.txt");
        """
        cases = [
            ("The game needs bet.wav (WAV) and music.ogg (Ogg Vorbis).", []),
            (
                "The game needs bet.wav.",
                ["the game decodes music.ogg, which druvelo-data(6) does not list"],
            ),
            (
                "The game needs bet.wav, fanfare.wav and\n.B music.ogg .",
                ["druvelo-data(6) lists fanfare.wav, which the game does not decode"],
            ),
        ]
        for text, faults in cases:
            with self.subTest(text=text):
                page = ".SH DESCRIPTION\n" + text + "\n"
                self.assertEqual(doc_facts.sound_faults(page, code), faults)

    def tree(self, files):
        """A project tree of the given files; a file whose text is None is an
        empty program."""
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text or "", encoding="utf-8")
            if text is None:
                path.chmod(0o755)
        return root

    def test_version_where_a_reader_of_the_page_sees_it(self):
        project = {
            "CMakeLists.txt": "project(Game VERSION 2.3.4)\n",
            "dist/changelog": "game (2.3.4) unstable; urgency=low\n",
        }
        footer = '.TH GAME 6 2026-12-16 "{}" "Games"\n.SH EXIT STATUS\n'
        cases = [
            ("Druvelo", "Druvelo 2.3.4", []),
            (
                "Druvelo @PROJECT_VERSION@",
                "Druvelo 2.3.4",
                ["dist/game.6 shows @PROJECT_VERSION@ to a reader of the source tree"],
            ),
            ("Druvelo", "Druvelo", ["the built game.6 does not name version 2.3.4 in its footer"]),
            (
                "Druvelo 2.3.4",
                "Druvelo 2.3.4",
                ["dist/game.6 spells out the version 2.3.4, which lives in CMakeLists.txt"],
            ),
        ]
        for source, built, faults in cases:
            with self.subTest(source=source, built=built):
                pages = {
                    "dist/game.6": footer.format(source),
                    "build/dist/game.6": footer.format(built),
                }
                root = self.tree(project | pages)
                self.assertEqual(doc_facts.version_faults(root, root / "build"), faults)

    def test_both_commands_on_the_readmes_first_screen(self):
        scripts = {"scripts/run": None, "scripts/test": None}
        intro = "# Game\n\nA card game.\n\n"
        cases = [
            (intro + "- `scripts/run` plays\n- `scripts/test` tests\n", scripts, []),
            (
                intro + "- `scripts/run` plays\n",
                scripts,
                ["README.md does not name `scripts/test` in its first 25 lines"],
            ),
            (
                intro + "- `scripts/run` plays\n" + "\n" * 30 + "- `scripts/test` tests\n",
                scripts,
                ["README.md does not name `scripts/test` in its first 25 lines"],
            ),
            (
                intro + "- `scripts/run` plays\n- `scripts/test` tests\n",
                {"scripts/run": None, "scripts/test": "not a program\n"},
                ["README.md names `scripts/test`, which is not a program of the tree"],
            ),
        ]
        for readme, files, faults in cases:
            with self.subTest(faults=faults):
                root = self.tree(files | {"README.md": readme})
                self.assertEqual(doc_facts.readme_faults(root), faults)


if __name__ == "__main__":
    unittest.main()
