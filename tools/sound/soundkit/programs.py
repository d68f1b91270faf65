"""The outside programs: installing them and running them."""

import os
import shutil
import subprocess


class SoundError(Exception):
    """A recipe that cannot be read, or a result that must not be shipped."""


def run(command, stdin=b""):
    """Returns the command's standard output."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        said = (done.stderr or done.stdout).decode(errors="replace").strip()
        raise SoundError(f"{command[0]} failed: {said}")
    return done.stdout


def install(packages):
    """Installs those of the Debian packages that are missing; elsewhere that is up to the user."""
    if not shutil.which("dpkg-query"):
        return
    missing = sorted(package for package in packages if not _is_installed(package))
    if not missing:
        return
    print("Installing", *missing, flush=True)
    apt = ["apt-get"] if os.geteuid() == 0 else ["sudo", "apt-get"]
    run([*apt, "update"])
    run([*apt, "install", "--yes", "--no-install-recommends", *missing])


def _is_installed(package):
    query = ["dpkg-query", "--show", "--showformat=${db:Status-Status}", package]
    return subprocess.run(query, capture_output=True).stdout == b"installed"
