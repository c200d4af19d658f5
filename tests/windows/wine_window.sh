# Shared by the checks of the Windows program under Wine: what Windows knows of the window
# (window_facts), and where its client area lies in the X window that stands for it, which
# holds the frame as Wine draws it for a tool window.
# shellcheck shell=bash

# Sets frame_x frame_y frame_width frame_height client_width client_height sizing maximise
# minimise close client_left client_top tool taskbar iconic from window_facts ($window_facts).
read_window_facts() {
    read -r frame_x frame_y frame_width frame_height client_width client_height sizing maximise \
        minimise close client_left client_top tool taskbar iconic \
        < <("${run[@]}" "$window_facts" Гекалка | tr -d '\r') || fail "Windows knows no window Гекалка"
}
# The clicks of window_actions.sh land in the client area: they are offset by where it lies in
# the X window.
offset_clicks_to_the_client_area() {
    local x y
    read_window_facts
    read -r x y _ < <(client_geometry)
    click_offset_x=$((client_left - x))
    click_offset_y=$((client_top - y))
}
