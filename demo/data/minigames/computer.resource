<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The computer: 21 words on the screen, one of the first 20 the password; the right-hand
	     column shows the attempts left and, for each wrong guess, the word and its likeness. -->
	<resource name="computer" type="scene_resource">
		<!-- The frame: its bounds are the frame box (a click outside it closes the game). A bar
		     along its top holds the description, the skip button with its fill and the close
		     button; thin rims edge the body below it. -->
		<geometry name="border" model="mg_box" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 411 0">
			<add_motion name="appear" first="0" last="1" length="0.3"/>
			<add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="bar" model="mg_bar" local="1 0 0 0 1 0 0 0 1 0 330 -1"/>
			<geometry name="rim_bottom" model="mg_rim_h" local="1 0 0 0 1 0 0 0 1 0 -353 -1"/>
			<geometry name="rim_left" model="mg_rim_v" local="1 0 0 0 1 0 0 0 1 -436 -27 -1"/>
			<geometry name="rim_right" model="mg_rim_v" local="1 0 0 0 1 0 0 0 1 436 -27 -1"/>
			<text name="description" model="frame_650_50" local="1 0 0 0 1 0 0 0 1 -102 330 -2" font_id="0" alignment="cc"/>
			<button name="skip" model="mg_skip" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 300 335 -2" click_snd="button_click">
				<add_motion name="complete" first="0" last="2" length="0.4"/>
				<text name="label" model="frame_110_34" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc" text_id="minigame\skip"/>
			</button>
			<geometry name="skip_fill" model="mg_skip_fill" motion="m_grow_x" local="1 0 0 0 1 0 0 0 1 300 312 -2">
				<add_motion name="fill" first="0" last="1" length="5.0"/>
			</geometry>
			<button name="close" model="mg_close" local="1 0 0 0 1 0 0 0 1 412 330 -2" click_snd="button_click"/>
		</geometry>
		<!-- The backdrop, the same for every game: the frame's body, and the screen around it
		     down to the game panel. -->
		<geometry name="backdrop" model="mg_backdrop" local="1 0 0 0 1 0 0 0 1 512 384 40">
			<geometry name="screen" model="mg_screen" local="1 0 0 0 1 0 0 0 1 0 55 1"/>
		</geometry>
		<geometry name="screen" model="computer_screen" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 512 420 0">
			<add_motion name="success" first="0" last="2" length="0.8"/>
			<add_motion name="failure" first="0" last="2" length="0.8"/>
		</geometry>
		<button_text name="word1" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 230 620 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word2" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 410 620 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word3" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 590 620 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word4" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 230 564 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word5" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 410 564 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word6" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 590 564 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word7" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 230 508 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word8" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 410 508 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word9" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 590 508 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word10" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 230 452 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word11" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 410 452 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word12" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 590 452 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word13" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 230 396 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word14" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 410 396 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word15" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 590 396 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word16" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 230 340 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word17" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 410 340 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word18" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 590 340 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word19" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 230 284 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word20" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 410 284 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<button_text name="word21" model="frame_170_36" local="1 0 0 0 1 0 0 0 1 590 284 -10" font_id="0" alignment="cc" color_s="FF80FF80" fontid_s="-1"/>
		<text name="attempts_label" model="frame_140_36" local="1 0 0 0 1 0 0 0 1 790 640 -10" font_id="0" alignment="cc" text="Attempts:"/>
		<text name="attempts_number" model="frame_80_36" local="1 0 0 0 1 0 0 0 1 900 640 -10" font_id="0" alignment="cc" text="4"/>
		<text name="symbols_text1" model="frame_40_36" local="1 0 0 0 1 0 0 0 1 700 560 -10" visible="false" font_id="0" alignment="cc" text=">"/>
		<text name="word_select1" model="frame_140_36" local="1 0 0 0 1 0 0 0 1 790 560 -10" font_id="0" alignment="cc"/>
		<text name="symbols1" model="frame_80_36" local="1 0 0 0 1 0 0 0 1 900 560 -10" font_id="0" alignment="cc"/>
		<text name="symbols_text2" model="frame_40_36" local="1 0 0 0 1 0 0 0 1 700 500 -10" visible="false" font_id="0" alignment="cc" text=">"/>
		<text name="word_select2" model="frame_140_36" local="1 0 0 0 1 0 0 0 1 790 500 -10" font_id="0" alignment="cc"/>
		<text name="symbols2" model="frame_80_36" local="1 0 0 0 1 0 0 0 1 900 500 -10" font_id="0" alignment="cc"/>
		<text name="symbols_text3" model="frame_40_36" local="1 0 0 0 1 0 0 0 1 700 440 -10" visible="false" font_id="0" alignment="cc" text=">"/>
		<text name="word_select3" model="frame_140_36" local="1 0 0 0 1 0 0 0 1 790 440 -10" font_id="0" alignment="cc"/>
		<text name="symbols3" model="frame_80_36" local="1 0 0 0 1 0 0 0 1 900 440 -10" font_id="0" alignment="cc"/>
	</resource>
</resources>
