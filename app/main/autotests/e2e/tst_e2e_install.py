#!/usr/bin/env python3
"""The installed program as a desktop meets it: `cmake --install` lays out the tree, the
launcher and file type register in a scratch data folder, the installed program starts, and a
.tlpx opened from the file manager (xdg-open) lands in the running instance.

usage: tst_e2e_install.py <build folder>"""

import glob
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desk import Desk, DeskError  # noqa: E402
from tst_e2e_session import is_bar  # noqa: E402


def run(args, env=None, **kwargs):
    result = subprocess.run(args, env=env, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise DeskError("%s failed: %s%s" % (" ".join(args), result.stdout, result.stderr))
    return result.stdout


def check_tree(prefix):
    expected = ["bin/Tavloplan", "share/applications/tavloplan.desktop", "share/mime/packages/tavloplan.xml",
                "Config", "lang"]
    missing = [p for p in expected if not os.path.exists(os.path.join(prefix, p))]
    if missing:
        raise DeskError("the installed tree lacks %s" % missing)
    for library in ("tlbasecore", "tlgraphics", "tlganttmodule", "tlimportexport"):
        if not glob.glob(os.path.join(prefix, "lib", "lib%s.so.*" % library)):
            raise DeskError("lib%s is not installed" % library)
    if not glob.glob(os.path.join(prefix, "share/icons/hicolor/*/apps/tavloplan.*")):
        raise DeskError("no application icon is installed")
    if shutil.which("desktop-file-validate"):
        run(["desktop-file-validate", os.path.join(prefix, "share/applications/tavloplan.desktop")])


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[1])
    for tool in ("xdg-open", "xdg-mime", "update-mime-database"):
        if not shutil.which(tool):
            raise DeskError("%s is missing; tools/dev.sh installs it" % tool)
    desk = Desk()
    try:
        prefix = os.path.join(desk.root, "prefix")
        run(["cmake", "--install", build, "--prefix", prefix])
        check_tree(prefix)
        print("-- installed tree checked", flush=True)

        # The desktop's data folder learns the file type and the launcher.
        data = os.path.join(desk.root, "data")
        for part in ("applications", "mime", "icons"):
            shutil.copytree(os.path.join(prefix, "share", part), os.path.join(data, part), dirs_exist_ok=True)
        base_env = desk.env

        def env():
            e = base_env()
            e["PATH"] = os.path.join(prefix, "bin") + os.pathsep + e.get("PATH", "/usr/bin:/bin")
            e["XDG_DATA_DIRS"] = "/usr/share"
            for key in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"):
                e.pop(key, None)
            return e

        desk.env = env
        run(["update-mime-database", os.path.join(data, "mime")], env=env())
        run(["xdg-mime", "default", "tavloplan.desktop", "application/x-tavloplan"], env=env())

        project = os.path.join(desk.home, "sample.tlpx")
        run([os.path.join(build, "tools", "tlprojectgen"), "12", project])
        kind = run(["xdg-mime", "query", "filetype", project], env=env()).strip()
        if kind != "application/x-tavloplan":
            raise DeskError("the file type of a .tlpx is %r" % kind)

        desk.start(os.path.join(prefix, "bin", "Tavloplan"))
        window = desk.wait_window("Tavloplan", timeout=60)
        desk.settle(1.5)
        shot = desk.still_shot()
        if any(True for _ in shot.find(is_bar, (0, 150, shot.width, shot.height), step=3)):
            raise DeskError("bars show before any project was opened")
        print("-- installed program started", flush=True)

        opener = subprocess.Popen(["xdg-open", project], env=env(), stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True)
        output, _ = opener.communicate(timeout=60)
        if opener.returncode != 0:
            raise DeskError("xdg-open failed: %s" % output)
        desk.settle(2.0)
        shot = desk.still_shot()
        bars = sum(1 for _ in shot.find(is_bar, (0, 150, shot.width, shot.height), step=3))
        if bars == 0:
            os.makedirs(os.environ.get("TAVLO_E2E_SHOTS", "."), exist_ok=True)
            shot.save_png(os.path.join(os.environ.get("TAVLO_E2E_SHOTS", "."), "failed-install-open.png"))
            raise DeskError("the project opened from the file manager does not show")
        running = run(["pgrep", "-c", "-f", os.path.join(prefix, "bin", "Tavloplan")]).strip()
        if running != "1":
            raise DeskError("%s instances run after the file was opened; the second should hand over" % running)
        if window not in desk.windows("Tavloplan"):
            raise DeskError("the first window went away")
        print("-- opened from the file manager in the running instance", flush=True)
    finally:
        desk.close()
    print("install check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
