#!/usr/bin/env python3
"""scripts/deps.sh while another program holds the package manager's locks (the system's daily
update, a software centre): it waits for the lock instead of failing, and installs once it is free.

The real apt-get and dpkg-query run against a package root of their own in a temporary folder
(APT_CONFIG, DPKG_ADMINDIR): every package the script names is missing there and stands in a local
repository as a small empty package; dpkg itself is not run. Runs as root only: as any other user
the script goes through sudo, which would leave the temporary root for the machine's own.
"""

import contextlib
import fcntl
import hashlib
import os
import shutil
import subprocess
import tempfile
import threading
import unittest

KOK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
DEPS = os.path.join(KOK, 'scripts', 'deps.sh')


def paketler():
    """The packages the script installs, as the script itself lists them."""
    betik = 'eval "$(sed -n "/^packages=(/,/^)/p" "$1")"; printf "%s\\n" "${packages[@]}"'
    cikti = subprocess.run(['bash', '-c', betik, 'bash', DEPS], check=True, capture_output=True, text=True)
    return cikti.stdout.split()


class KilitBeklenir(unittest.TestCase):
    def setUp(self):
        if os.geteuid() != 0:
            self.skipTest('runs as root only (the script would use sudo)')
        for arac in ('apt-get', 'dpkg-deb', 'dpkg-query'):
            if not shutil.which(arac):
                self.skipTest(arac + ' is missing')
        self.kok = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.kok)
        k = self.kok
        for d in ('dpkg/info', 'dpkg/updates', 'lists/partial', 'cache/archives/partial', 'etc/apt.conf.d',
                  'etc/preferences.d', 'etc/sources.list.d', 'log', 'state', 'depo', 'paket/DEBIAN'):
            os.makedirs(os.path.join(k, d))
        open(os.path.join(k, 'dpkg/status'), 'w').close()
        # One empty package; the repository offers it under every name the script asks for.
        with open(os.path.join(k, 'paket/DEBIAN/control'), 'w') as f:
            f.write('Package: bos\nVersion: 1\nArchitecture: all\nMaintainer: Test <test@example.com>\n'
                    'Description: empty\n')
        deb = os.path.join(k, 'depo/bos.deb')
        subprocess.run(['dpkg-deb', '--build', os.path.join(k, 'paket'), deb], check=True,
                       capture_output=True)
        with open(deb, 'rb') as f:
            icerik = f.read()
        ozet = hashlib.sha256(icerik).hexdigest()
        with open(os.path.join(k, 'depo/Packages'), 'w') as f:
            for p in paketler():
                f.write('Package: %s\nVersion: 1\nArchitecture: all\nMaintainer: Test <test@example.com>\n'
                        'Filename: ./bos.deb\nSize: %d\nSHA256: %s\nDescription: empty\n\n'
                        % (p, len(icerik), ozet))
        with open(os.path.join(k, 'etc/sources.list'), 'w') as f:
            f.write('deb [trusted=yes] file:%s/depo ./\n' % k)
        with open(os.path.join(k, 'apt.conf'), 'w') as f:
            f.write('Dir::State "{0}/state";\nDir::State::Lists "{0}/lists";\n'
                    'Dir::State::status "{0}/dpkg/status";\nDir::Cache "{0}/cache";\n'
                    'Dir::Etc::main "/dev/null";\nDir::Etc::parts "{0}/etc/apt.conf.d";\n'
                    'Dir::Etc::sourcelist "{0}/etc/sources.list";\n'
                    'Dir::Etc::sourceparts "{0}/etc/sources.list.d";\n'
                    'Dir::Etc::preferencesparts "{0}/etc/preferences.d";\nDir::Log "{0}/log";\n'
                    'Dir::Bin::dpkg "/bin/true";\nAPT::Sandbox::User "root";\n'.format(k))
        os.makedirs(os.path.join(k, 'bin'))
        self.ortam = dict(os.environ, APT_CONFIG=os.path.join(k, 'apt.conf'),
                          DPKG_ADMINDIR=os.path.join(k, 'dpkg'),
                          PATH=os.path.join(k, 'bin') + os.pathsep + os.environ.get('PATH', ''))

    def test_waits_for_the_lock(self):
        # The lock is let go as soon as the script or apt is seen waiting for it: the script after
        # a refused run (bin/sleep stands in for its pause before the next try, which then waits for
        # nothing), apt-get itself while it waits for dpkg's lock.
        with open(os.path.join(self.kok, 'bin/sleep'), 'w') as f:
            f.write('#!/bin/sh\nexit 0\n')
        os.chmod(os.path.join(self.kok, 'bin/sleep'), 0o755)
        for ad, kilit, bekleme in [('nothing held', None, None),
                                   ("another program updating the package lists", 'lists/lock',
                                    'Another program is using the package manager; waiting for it...'),
                                   ("another program installing (dpkg's lock)", 'dpkg/lock-frontend',
                                    'Waiting for cache lock')]:
            with self.subTest(ad):
                bekliyor = threading.Event()
                cikti = []

                def oku(akis):
                    for satir in akis:
                        cikti.append(satir)
                        if bekleme and bekleme in satir:
                            bekliyor.set()
                    bekliyor.set()  # the script ended: nothing more to wait for

                with contextlib.ExitStack() as yigin:
                    if kilit:
                        f = yigin.enter_context(open(os.path.join(self.kok, kilit), 'w'))
                        fcntl.lockf(f, fcntl.LOCK_EX)
                    betik = yigin.enter_context(
                        subprocess.Popen(['bash', DEPS], env=self.ortam, stdout=subprocess.PIPE,
                                         stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, text=True))
                    okuyucu = threading.Thread(target=oku, args=(betik.stdout,), daemon=True)
                    okuyucu.start()
                    if kilit:
                        bekliyor.wait(240)
                        fcntl.lockf(f, fcntl.LOCK_UN)
                    rc = betik.wait(timeout=240)
                    okuyucu.join()
                metin = ''.join(cikti)
                self.assertEqual(rc, 0, metin[-4000:])
                # It met the lock and waited for it (the lock was let go only then), and went on.
                if kilit:
                    self.assertIn(bekleme, metin)
                # Every package the script names was fetched for installing.
                for p in paketler():
                    self.assertIn(' ./ %s 1 [' % p, metin)


if __name__ == '__main__':
    unittest.main()
