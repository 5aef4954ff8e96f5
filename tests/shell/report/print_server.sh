#!/bin/sh
# A CUPS server that lives in FOLDER and listens on FOLDER/socket until standard input ends. It has a PDF printer of
# each name, none of them the default, whose document arrives as FOLDER/out/NAME.pdf. FOLDER/ready appears once it
# answers. usage: print_server.sh FOLDER [NAME...]
set -eu
PATH=/usr/sbin:/usr/bin:/sbin:/bin
cd "$1"
shift

umask 077
mkdir -p etc/ppd bin/backend spool/tmp cache state out
ln -s /usr/lib/cups/filter /usr/lib/cups/daemon bin

# The PDF printer's own backend runs only as root and writes to the real home folder. This one stands in.
cat >bin/backend/pdf <<END
#!/bin/sh
cat >"$PWD/out/partial" && mv "$PWD/out/partial" "$PWD/out/\$PRINTER.pdf"
END
chmod 700 bin/backend/pdf

cat >etc/cups-files.conf <<END
ServerRoot $PWD/etc
ServerBin $PWD/bin
RequestRoot $PWD/spool
TempDir $PWD/spool/tmp
CacheDir $PWD/cache
StateDir $PWD/state
Printcap $PWD/printcap
AccessLog $PWD/access.log
ErrorLog $PWD/error.log
PageLog $PWD/page.log
END

cat >etc/cupsd.conf <<END
Listen $PWD/socket
Browsing No
WebInterface No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
END

for name; do
  cp /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd "etc/ppd/$name.ppd"
  # The job stays PDF: by way of PostScript it would keep its look but lose its text.
  echo '*cupsFilter: "application/vnd.cups-pdf 0 -"' >>"etc/ppd/$name.ppd"
  printf '<Printer %s>\nDeviceURI pdf:/\nState Idle\nAccepting Yes\n</Printer>\n' "$name"
done >etc/printers.conf

# A server that asks nobody for a password does not get root's rights.
unprivileged=
if [ "$(id -u)" = 0 ]; then
  chown -R nobody:nogroup .
  unprivileged="setpriv --reuid nobody --regid nogroup --clear-groups"
fi

# Keeps the printers out of the desktop's colour manager.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/dev/null
$unprivileged cupsd -f -c "$PWD/etc/cupsd.conf" -s "$PWD/etc/cups-files.conf" &
server=$!
trap 'kill $server; wait $server' EXIT
until [ -S socket ]; do
  kill -0 $server
  sleep 0.05
done
touch ready
cat >/dev/null
