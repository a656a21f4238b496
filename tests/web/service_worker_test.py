#!/usr/bin/python3
"""The site's service worker in headless Chromium: after the first visit the page opens with the server
gone, and a site rebuilt with one file changed reaches a returning visitor on the next visit (a new worker,
its cache named after the new build, serving the new file). The worker is written by the build's own step
(service_worker.cmake) on a copy of the built site, so the site in the build folder is never touched."""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

from selenium.webdriver.support.ui import WebDriverWait

from browser_test import start_browser

PAGE_READY = ("var l=document.querySelector('[data-window=Form1][data-control=\"List3(0)\"]');"
              "return !!l && l.children.length > 0;")


def cache_name(site):
    match = re.search(r'var CACHE = "([^"]+)";', (site / "sw.js").read_text())
    return match.group(1) if match else None


def write_worker(cmake, script, template, site):
    subprocess.run([cmake, f"-DTEMPLATE={template}", f"-DSITE={site}", "-P", script], check=True)


class Server:
    def __init__(self, serve_script, site):
        self.serve_script = serve_script
        self.site = site
        self.process = None
        self.port = 0

    def start(self):
        self.process = subprocess.Popen([sys.executable, self.serve_script, "--port", str(self.port), "--quiet",
                                         "--site", str(self.site)], stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        match = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
        if not match:
            self.stop()
            sys.exit("the server did not start: " + line)
        self.port = int(match.group(1))
        return match.group(0)

    def stop(self):
        if self.process:
            self.process.kill()
            self.process.wait()
            self.process = None


def wait_for_worker(driver, cache):
    """Until the page is controlled by a worker whose cache, the only one left, is `cache`."""
    def done(d):
        return d.execute_async_script("""
            var cache = arguments[0], callback = arguments[arguments.length - 1];
            if (!navigator.serviceWorker.controller) return callback(false);
            caches.keys().then(function (names) { callback(names.length === 1 && names[0] === cache); },
                               function () { callback(false); });""", cache)
    WebDriverWait(driver, 30, poll_frequency=0.2).until(done)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True, help="the built site (build/web)")
    parser.add_argument("--template", required=True, help="sw.js before the build's hash is filled in")
    parser.add_argument("--script", required=True, help="the build's step that writes sw.js")
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--serve", required=True)
    options = parser.parse_args()
    built = pathlib.Path(options.site)
    problems = []

    with tempfile.TemporaryDirectory() as work:
        site = pathlib.Path(work) / "site"
        shutil.copytree(built, site, ignore=shutil.ignore_patterns("cli", "zanbarud-node"))
        # The build's worker is the one the step writes for the site as built; writing it again changes
        # nothing.
        write_worker(options.cmake, options.script, options.template, site)
        if (site / "sw.js").read_text() != (built / "sw.js").read_text():
            problems.append("the built sw.js is not the one its build step writes for the built site")
        first = cache_name(site)
        if not first or not re.search(r"-[0-9a-f]{16}$", first):
            problems.append(f"the worker's cache {first!r} names no build")

        server = Server(options.serve, site)
        driver = None
        try:
            address = server.start()
            driver = start_browser(pathlib.Path(work) / "profile", 1280, 900)
            driver.set_script_timeout(30)
            driver.get(address)
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(PAGE_READY))
            wait_for_worker(driver, first)

            # Offline: the server is gone, the page still opens from the worker's cache.
            server.stop()
            driver.get(address)
            try:
                WebDriverWait(driver, 20).until(lambda d: d.execute_script(PAGE_READY))
            except Exception:
                problems.append("the page does not open offline after its first visit")

            # A rebuilt site: the module's script changed by a line, the worker written again.
            with open(site / "zanbarud.js", "a") as script:
                script.write("\n// rebuilt\n")
            write_worker(options.cmake, options.script, options.template, site)
            second = cache_name(site)
            if second == first:
                problems.append(f"a rebuilt site keeps the worker's cache {first!r}")
            server.start()
            driver.get(address)
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(PAGE_READY))
            try:
                wait_for_worker(driver, second)
            except Exception:
                problems.append("a returning visitor never gets the rebuilt site's worker")
            # The next visit is served the new file from the new cache.
            server.stop()
            driver.get(address)
            served = driver.execute_async_script("""
                var callback = arguments[arguments.length - 1];
                fetch("zanbarud.js").then(function (r) { return r.text(); })
                    .then(callback, function (e) { callback("failed: " + e); });""")
            if not served.endswith("// rebuilt\n"):
                problems.append("the rebuilt zanbarud.js is not what the worker serves: " + served[-60:])
        finally:
            if driver:
                driver.quit()
            server.stop()

    for problem in problems:
        print("FAIL:", problem)
    if problems:
        sys.exit(1)
    print("the service worker works offline and follows a rebuilt site")


if __name__ == "__main__":
    main()
