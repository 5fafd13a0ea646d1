#!/usr/bin/env python3
"""The suite's time limits. Every test of the build has a TIMEOUT of its
own. And a GoogleTest program registered as the suite registers its own,
one of whose tests never ends: that test fails on its time limit, alone,
and its neighbour passes, so a hang costs the suite that limit and no
more. The second part is a small project of its own, configured and built
in a folder of the test's own.

Usage: time_limits_test.py BUILD_DIR SOURCE_DIR"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

BUILD, SOURCE = sys.argv[1], sys.argv[2]
# The hanging test's limit: long enough for a loaded machine to start a
# test program, short enough to wait for.
LIMIT_S = 5
GUARD_S = 120

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(time_limits CXX)
find_package(GTest REQUIRED)
include(@LIMITS@)
enable_testing()
add_executable(waits waits.cpp)
target_link_libraries(waits PRIVATE GTest::gtest_main)
kestrave_gtest_tests(waits TIMEOUT @LIMIT@)
"""

WAITS = """#include <gtest/gtest.h>
#include <unistd.h>

TEST(Waits, Forever) {
  for (;;) ::pause();
}

TEST(Waits, NotAtAll) { SUCCEED(); }
"""


def every_test_has_a_time_limit() -> None:
    listing = subprocess.run(["ctest", "--test-dir", BUILD, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    assert len(tests) > 100, f"only {len(tests)} tests listed"
    without = [t["name"] for t in tests
               if not any(p["name"] == "TIMEOUT" and p["value"] > 0 for p in t.get("properties", []))]
    assert not without, ("tests without a TIMEOUT of their own (give each one, as kestrave_gtest_tests or "
                         "set_tests_properties do): " + ", ".join(without))


def a_test_past_its_limit_fails_alone() -> None:
    work = tempfile.mkdtemp(prefix="kestrave-time-limits-")
    try:
        source, build = os.path.join(work, "source"), os.path.join(work, "build")
        os.makedirs(source)
        limits = os.path.join(SOURCE, "tests", "gtest_time_limits.cmake")
        with open(os.path.join(source, "CMakeLists.txt"), "w") as f:
            f.write(PROJECT.replace("@LIMITS@", limits).replace("@LIMIT@", str(LIMIT_S)))
        with open(os.path.join(source, "waits.cpp"), "w") as f:
            f.write(WAITS)
        for step in (["cmake", "-G", "Ninja", "-S", source, "-B", build], ["cmake", "--build", build]):
            done = subprocess.run(step, capture_output=True, text=True)
            assert done.returncode == 0, f"{' '.join(step)}:\n{done.stdout}{done.stderr}"
        # Should the limit not hold, ctest would wait for ever: it is
        # stopped, with the test program, long after the limit.
        ctest = subprocess.Popen(["ctest", "--test-dir", build, "-j", "2"], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True, start_new_session=True)
        try:
            out, _ = ctest.communicate(timeout=GUARD_S)
        except subprocess.TimeoutExpired:
            os.killpg(ctest.pid, signal.SIGKILL)
            out, _ = ctest.communicate()
            raise AssertionError(f"the test that never ends was not stopped by its limit:\n{out}")
        assert ctest.returncode != 0, out
        lines = out.splitlines()
        assert any("Waits.Forever" in line and "***Timeout" in line for line in lines), out
        assert any("Waits.NotAtAll" in line and "Passed" in line for line in lines), out
        assert "50% tests passed, 1 tests failed out of 2" in out, out
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main() -> None:
    every_test_has_a_time_limit()
    a_test_past_its_limit_fails_alone()
    print("time limits: ok")


if __name__ == "__main__":
    main()
